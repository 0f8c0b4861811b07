/*
 * Makes the level scripts' component types known to the registry, one call per type. The functions
 * are declared by hand instead of through headers, so no level class is needed here and the linker
 * ties each call to its definition. RegisterLevelTypes has to run before content that names these
 * types is loaded. A new type needs two lines, a declaration and a call: with the call forgotten
 * the code still builds, while a call without a definition fails at link time.
 */
#include "engine/object/ComponentRegistry.h"

// The content types of levels/. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace game {

// The declarations keep the order of the calls below, folder by folder, so a line missing from
// either list shows when the two are read side by side.
void RegisterCatchTheMouseType(engine::ComponentRegistry& registry);
void RegisterKillMosquitoType(engine::ComponentRegistry& registry);
void RegisterMouseType(engine::ComponentRegistry& registry);
void RegisterPatrolType(engine::ComponentRegistry& registry);
// TapTheAntAnt and TapTheAnt are two separate types, not one line repeated, so neither may be
// dropped as a duplicate.
void RegisterTapTheAntAntType(engine::ComponentRegistry& registry);
void RegisterTapTheAntType(engine::ComponentRegistry& registry);
void RegisterFindMouseInPipeType(engine::ComponentRegistry& registry);
void RegisterMakeDraculaFlyType(engine::ComponentRegistry& registry);
void RegisterMakeElevatorDownType(engine::ComponentRegistry& registry);
void RegisterWobbleType(engine::ComponentRegistry& registry);
void RegisterDogCatBittingType(engine::ComponentRegistry& registry);
void RegisterFindBiggestFishType(engine::ComponentRegistry& registry);
void RegisterMakeLampWorkType(engine::ComponentRegistry& registry);
void RegisterMakeRectangleType(engine::ComponentRegistry& registry);
void RegisterRescueDogCatType(engine::ComponentRegistry& registry);
void RegisterWakeUpTheDogType(engine::ComponentRegistry& registry);
void RegisterBasketCatchEggsType(engine::ComponentRegistry& registry);
void RegisterBeatTheHamsterType(engine::ComponentRegistry& registry);
void RegisterBalanceScaleType(engine::ComponentRegistry& registry);
void RegisterHelpHimProposeType(engine::ComponentRegistry& registry);
void RegisterMakeAirBalloonFlyType(engine::ComponentRegistry& registry);
void RegisterOpenGiftBoxType(engine::ComponentRegistry& registry);
void RegisterPutElephantToClosetType(engine::ComponentRegistry& registry);
void RegisterPutThemIntoCorrectType(engine::ComponentRegistry& registry);
void RegisterAppleTreeType(engine::ComponentRegistry& registry);
void RegisterDriveCarFlyCliffType(engine::ComponentRegistry& registry);
void RegisterDropWaterWhenRotatePhoneType(engine::ComponentRegistry& registry);
void RegisterMakeWaterBottleTheSameType(engine::ComponentRegistry& registry);
void RegisterWhereTheChampagneType(engine::ComponentRegistry& registry);
void RegisterMakeAFireType(engine::ComponentRegistry& registry);
void RegisterMakeBoyLaughType(engine::ComponentRegistry& registry);
void RegisterYourTemperatureType(engine::ComponentRegistry& registry);
// The six types from here to NumberAnswerHander judge a number the player entered. Each passes
// itself and its expected value to NumberInput, which does the comparing and reporting.
void RegisterCountHatchedEggType(engine::ComponentRegistry& registry);
void RegisterHowManyChicksType(engine::ComponentRegistry& registry);
void RegisterLevelHandler_3Type(engine::ComponentRegistry& registry);
void RegisterLevelHandler_7Type(engine::ComponentRegistry& registry);
// Spelled without the d, unlike the two types above, because its class is. The name must match the
// one given to MF_REGISTER; correcting it in one place alone breaks the link.
void RegisterLevelHanler_1Type(engine::ComponentRegistry& registry);
void RegisterNumberAnswerHanderType(engine::ComponentRegistry& registry);
// Not an answer script but the input the six types above look for. Were it not registered, content
// could not place one, and every answer would end in a logged error with no result.
void RegisterNumberInputType(engine::ComponentRegistry& registry);
void RegisterCarRacingType(engine::ComponentRegistry& registry);
void RegisterPlayBasketBallType(engine::ComponentRegistry& registry);
void RegisterPlayBowlingType(engine::ComponentRegistry& registry);
void RegisterDriveToWestType(engine::ComponentRegistry& registry);
void RegisterFindTheHiddenType(engine::ComponentRegistry& registry);
void RegisterHelpClimpDownType(engine::ComponentRegistry& registry);
void RegisterRotatorType(engine::ComponentRegistry& registry);
void RegisterZoomToFindType(engine::ComponentRegistry& registry);
void RegisterClickLikeButtonType(engine::ComponentRegistry& registry);
void RegisterFindDifferenceEggType(engine::ComponentRegistry& registry);
void RegisterMergeDetectorType(engine::ComponentRegistry& registry);
void RegisterOpenGameInStoreType(engine::ComponentRegistry& registry);
void RegisterSpotThePointType(engine::ComponentRegistry& registry);
void RegisterUnlockThePhoneType(engine::ComponentRegistry& registry);
void RegisterWhereOrangeBoxType(engine::ComponentRegistry& registry);
void RegisterTicToeGameType(engine::ComponentRegistry& registry);

// Passes the same registry to each function, so the level types all land in one place. The calls
// are grouped by source folder, and a new type belongs under the folder that holds its class.
void RegisterLevelTypes(engine::ComponentRegistry& registry) {
  // levels/moving/
  RegisterCatchTheMouseType(registry);
  RegisterKillMosquitoType(registry);
  RegisterMouseType(registry);
  RegisterPatrolType(registry);
  RegisterTapTheAntAntType(registry);
  RegisterTapTheAntType(registry);

  // levels/sceneobject/
  RegisterFindMouseInPipeType(registry);
  RegisterMakeDraculaFlyType(registry);
  RegisterMakeElevatorDownType(registry);

  // levels/common/
  RegisterWobbleType(registry);

  // levels/trigger/
  RegisterDogCatBittingType(registry);
  RegisterFindBiggestFishType(registry);
  RegisterMakeLampWorkType(registry);
  RegisterMakeRectangleType(registry);
  RegisterRescueDogCatType(registry);
  RegisterWakeUpTheDogType(registry);

  // levels/catch/
  RegisterBasketCatchEggsType(registry);
  RegisterBeatTheHamsterType(registry);

  // levels/combine/
  RegisterBalanceScaleType(registry);
  RegisterHelpHimProposeType(registry);
  RegisterMakeAirBalloonFlyType(registry);
  RegisterOpenGiftBoxType(registry);
  RegisterPutElephantToClosetType(registry);
  RegisterPutThemIntoCorrectType(registry);

  // levels/motion/
  RegisterAppleTreeType(registry);
  RegisterDriveCarFlyCliffType(registry);
  RegisterDropWaterWhenRotatePhoneType(registry);
  RegisterMakeWaterBottleTheSameType(registry);
  RegisterWhereTheChampagneType(registry);

  // levels/hold/
  RegisterMakeAFireType(registry);
  RegisterMakeBoyLaughType(registry);
  RegisterYourTemperatureType(registry);

  // levels/answer/
  RegisterCountHatchedEggType(registry);
  RegisterHowManyChicksType(registry);
  // This type and LevelHanler_1 both expect the number 1 but remain separate types, so content
  // naming one is not served by the other.
  RegisterLevelHandler_3Type(registry);
  RegisterLevelHandler_7Type(registry);
  RegisterLevelHanler_1Type(registry);
  RegisterNumberAnswerHanderType(registry);
  // Comes after the scripts that use it, which works because they search for the input when the
  // player answers, not while types are being registered.
  RegisterNumberInputType(registry);

  // levels/throw/
  RegisterCarRacingType(registry);
  RegisterPlayBasketBallType(registry);
  RegisterPlayBowlingType(registry);

  // levels/pinch/
  RegisterDriveToWestType(registry);
  RegisterFindTheHiddenType(registry);
  RegisterHelpClimpDownType(registry);
  RegisterRotatorType(registry);
  RegisterZoomToFindType(registry);

  // levels/tap/
  RegisterClickLikeButtonType(registry);
  RegisterFindDifferenceEggType(registry);
  RegisterMergeDetectorType(registry);
  RegisterOpenGameInStoreType(registry);
  RegisterSpotThePointType(registry);
  RegisterUnlockThePhoneType(registry);
  RegisterWhereOrangeBoxType(registry);

  // levels/tictactoe/
  RegisterTicToeGameType(registry);
}

}  // namespace game
