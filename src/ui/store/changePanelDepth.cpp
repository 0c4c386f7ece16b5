/*
 * Both buttons run one handler, which sends the page recorded in nowPanel to the back and then
 * flips the record.
 */
#include "ui/store/changePanelDepth.h"

#include "engine/widgets/Button.h"

namespace poyorin {

void changePanelDepth::onCreate() {
    wrap1Btn->onClick.add(this, &changePanelDepth::clickBtn);
    wrap2Btn->onClick.add(this, &changePanelDepth::clickBtn);
}

void changePanelDepth::clickBtn() {
    (nowPanel == 2 ? wrap2 : wrap1)->moveToBack();
    nowPanel = nowPanel == 2 ? 1 : 2;
}

}  // namespace poyorin
