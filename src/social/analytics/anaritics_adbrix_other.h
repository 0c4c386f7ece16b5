/*
 * Logs analytics events where the platform has no SDK. The overrides leave the event name unused
 * and pass their own method name and a Japanese description to `write`, which puts both on one
 * line. Visits are still counted, since that happens in the base class.
 */
#pragma once

#include "social/analytics/anaritics_adbrix_base.h"

namespace vornelli::common::analytics {

/// Where there is no SDK, each event is a line in the log, under the name of its operation.
class anaritics_adbrix_other final : public anaritics_adbrix_base {
public:
    // `__func__` has to be passed from each override, because inside `write` it would give
    // "write".
    void appFirstOpen(Word) override { write(__func__, "初回起動"); }
    void startTutorial(Word) override { write(__func__, "チュートリアル スタート"); }
    void endTutorial(Word) override { write(__func__, "チュートリアル 終了"); }
    void skipTutorial(Word) override { write(__func__, "チュートリアル スキップ"); }
    // Level 5 is logged as "ANARITICS : levelUp レベルアップ LV 5".
    void levelUp(Word, int level) override { write(__func__, "レベルアップ LV {}", level); }
    void unlockItem(Word, Word type, Word itemName) override {
        write(__func__, "アイテムをアンロック :  タイプ {} 名前 {} ", type, itemName);
    }
    void openPanel(Word, Word type) override { write(__func__, "パネルをオープン : {}", type); }
    void useVirtualMoney(Word, double value) override {
        write(__func__, "仮想通貨の使用 : {}", value);
    }
    void share(Word, Word socialName, Word type) override {
        write(__func__, "シェア {}, {}", socialName, type);
    }
    void review(Word, Word type) override { write(__func__, "評価 :{}", type); }
    void updateApp(Word, Word version) override {
        write(__func__, "アプリのアップデート :{}", version);
    }
    void firstStorySkip(Word) override { write(__func__, "最初のストーリーをスキップ"); }
    void clearLevel1(Word) override { write(__func__, "レベル1クリア"); }
    void vist3times(Word) override { write(__func__, "3回目の起動"); }
    void play10Minutes(Word) override { write(__func__, "10分以上遊んだユーザー"); }

private:
    template <class... Args>
    static void write(const char* operation, fmt::format_string<Args...> text, Args&&... args) {
        // The text is formatted first and handed to `logInfo` as an argument, so braces inside a
        // value, such as a panel type, are not taken for placeholders.
        logInfo("ANARITICS : {} {}", operation, fmt::format(text, std::forward<Args>(args)...));
    }
};

}  // namespace vornelli::common::analytics
