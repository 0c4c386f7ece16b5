#pragma once

#include <vector>

namespace poyorin {

/// Decides who comes next. Mostly it is the first character; toys and flyers draw the others.
class CharaChooser {
public:
    int choose();
    /// Sorts the characters into those that were met and those that a toy could bring.
    void rebuildLists();
    void askForRebuild() { charaIDAlgorithmCore_nextNeedCheck = true; }

private:
    int chooseDuringFlyer(bool isLucky);
    /// Any character but the first, now and then a new one.
    int charaIDAlgorithmCore();

    std::vector<int> charaIDAlgorithmCore_nowHasChara;
    std::vector<int> charaIDAlgorithmCore_notHasChara;
    bool charaIDAlgorithmCore_nextNeedCheck = false;
    /// The running flyer has not had its rare visitor yet.
    bool neverShowReacharaFlyer = false;
    /// Old friends since the last new face.
    int waitForNextCharaInterval = 0;
};

}  // namespace poyorin
