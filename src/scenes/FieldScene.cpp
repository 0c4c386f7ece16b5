#include "scenes/FieldScene.h"

#include "core/data/dataManager.h"
#include "core/gameManager.h"
#include "core/sound/soundManager.h"
#include "core/timeManager.h"
#include "field/camera/field_cameraDandP.h"
#include "field/fieldSean.h"
#include "field/figures/field_chikuwa.h"
#include "field/figures/field_omochi.h"
#include "field/tables/field_eat.h"
#include "field/tables/field_food.h"
#include "field/tables/field_setFood.h"
#include "field/tables/field_table.h"
#include "field/toys/field_itemManager.h"
#include "field/toys/field_itemManagerFor2.h"
#include "field/toys/field_itemPosition.h"
#include "scenes/ads/Mediation.h"
#include "scenes/comments/Comments.h"
#include "scenes/dialog/Dialog.h"
#include "scenes/field/Field.h"
#include "scenes/figures/Figures.h"
#include "scenes/houseAds/HouseAds.h"
#include "scenes/hud/Hud.h"
#include "scenes/managers/FieldCamera.h"
#include "scenes/managers/Managers.h"
#include "scenes/panels/CharacterBook.h"
#include "scenes/panels/PopUps.h"
#include "scenes/panels/Store.h"
#include "scenes/rewards/Rewards.h"
#include "scenes/social/Social.h"
#include "scenes/sound/Sound.h"
#include "ui/comments/commentManager.h"
#include "ui/comments/nikonikoText.h"
#include "ui/dialog/yesNobox.h"

namespace poyorin {
namespace {

void orderPhases(const Object& scene) {
    // Each reads, as it is created, what those before it have set up. The interface comes last.
    runFirst<dataManager, gameManager, fieldSean,                      //
             timeManager, soundManager, yesNobox, commentManager,      //
             field_omochi, field_chikuwa, field_food, field_eat,       //
             field_table, field_itemPosition,                          //
             field_setFood, field_itemManager, field_itemManagerFor2,  //
             field_cameraDandP>(Phase::create, scene);

    // The plates are filled from the save before fieldSean has the time away eaten from them.
    // The ticker has to be ready for the first greeting.
    runFirst<field_setFood, nikonikoText>(Phase::start, scene);

    // Others put their state into the save as they pause, such as the portions that are left.
    runLast<dataManager>(Phase::pause, scene);

    // It works out the seconds away, which the others go by.
    runFirst<gameManager>(Phase::resume, scene);
}

}  // namespace

void buildFieldScene(Object& scene) {
    // Each builder wires its objects to those of the builders before it.
    buildManagers(scene);
    buildSound(scene);
    buildDialog(scene);
    buildComments(scene);
    buildField(scene);
    buildFieldCamera(scene);
    buildFigures(scene);
    buildHud(scene);
    buildPopUps(scene);
    buildStore(scene);
    buildCharacterBook(scene);
    buildLevels(scene);
    buildStories(scene);
    buildFlyers(scene);
    buildInfoPanel(scene);
    buildSharing(scene);
    buildAdsManager(scene);
    buildHouseAds(scene);
    orderPhases(scene);
}

}  // namespace poyorin
