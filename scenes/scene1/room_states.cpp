// What the room views of scene 1 show of the player's progress: a chest, safe or cabinet
// opened in its close-up shows open from the room too, and a taken candle or key is gone
// from where it stood. Display only: each clip shows its first frame, or its last once its
// flag is true (the engine's FlagFrame kind).
#include "scenes/scene1/scene1.hpp"

namespace tr {

void bindScene1RoomStates(Library& library) {
  static const ClipTable kRoomStates = {
      {"S1RoomChest1", FlagFrame{.flag = "handle_hit1"}},
      {"S1RoomSafe1", FlagFrame{.flag = "puzzlesolved1"}},
      {"S1RoomCabinet1", FlagFrame{.flag = "puzzlesolved2"}},
      {"S1RoomDesk1", FlagFrame{.flag = "open1"}},
      {"S1RoomHandle1", FlagFrame{.flag = "handle_taken1"}},
      {"S1RoomLens1", FlagFrame{.flag = "lens_taken1"}},
      {"S1RoomPainting1", FlagFrame{.flag = "open7"}},
      {"S1RoomDiary1", FlagFrame{.flag = "dairy_taken1"}},
      {"S1RoomCluePaper1", FlagFrame{.flag = "clue_taken1"}},
      {"S1RoomKey1", FlagFrame{.flag = "key_taken1"}},
      {"S1CabinetDiary1", FlagFrame{.flag = "dairy_taken1"}},
      {"S1RoomCabinetDiary1", FlagFrame{.flag = "dairy_taken1"}},
      {"S1RoomShelfLens1", FlagFrame{.flag = "lens_hit1"}},
      {"S1RoomCandle2", FlagFrame{.flag = "candle_taken1"}},
      {"S1RoomCandleLit2", FlagFrame{.flag = "lighter_hit1"}},
      {"S1RoomNiche2", FlagFrame{.flag = "candle_hit1"}},
      {"S1RoomChest2", FlagFrame{.flag = "puzzlesolved4"}},
      {"S1RoomStrongbox2", FlagFrame{.flag = "puzzlesolved3"}},
      {"S1RoomShelf2", FlagFrame{.flag = "open2"}},
      {"S1RoomTable2", FlagFrame{.flag = "open3"}},
      {"S1RoomWallbox2", FlagFrame{.flag = "open4"}},
      {"S1RoomLighter2", FlagFrame{.flag = "lighter_taken1"}},
      {"S1RoomPump2", FlagFrame{.flag = "can_taken1"}},
      {"S1RoomCutter2", FlagFrame{.flag = "cutter_taken1"}},
      {"S1RoomKey3", FlagFrame{.flag = "key_taken2"}},
      {"S1RoomRadio3", FlagFrame{.flag = "cutter_hit1"}},
      {"S1RoomPlate3", FlagFrame{.flag = "tool_hit1"}},
      {"S1RoomPlateOpen3", FlagFrame{.flag = "puzzlesolved5"}},
      {"S1RoomKey13", FlagFrame{.flag = "key_taken3"}},
      {"S1RoomFusebox3", FlagFrame{.flag = "key_hit2"}},
      {"S1RoomLever3", FlagFrame{.flag = "open5"}},
      {"S1RoomTv3", FlagFrame{.flag = "wire_hit1"}},
      {"S1RoomTvOn3", FlagFrame{.flag = "open6"}},
      {"S1RoomTvPower3", FlagFrame{.flag = "open5"}},
      {"S1RoomLamp3", FlagFrame{.flag = "open5"}},
      {"S1PowerLed3", FlagFrame{.flag = "open5"}},
      {"S1RoomWire3", FlagFrame{.flag = "wire_taken1"}},
      {"S1RoomCutter3", FlagFrame{.flag = "cutter_taken2"}},
      {"S1RoomDriver3", FlagFrame{.flag = "tool_taken1"}},
      {"S1RoomBox4", FlagFrame{.flag = "puzzlesolved6"}},
      {"S1RoomCabinet4", FlagFrame{.flag = "key_hit4"}},
      {"S1RoomSafe4", FlagFrame{.flag = "puzzlesolved7"}},
      {"S1RoomKey14", FlagFrame{.flag = "key_taken4"}},
      {"S1RoomKey15", FlagFrame{.flag = "key_taken5"}},
      {"S1RoomBox5", FlagFrame{.flag = "puzzlesolved8"}},
      {"S1FireBox5", FlagFrame{.flag = "puzzlesolved8"}},
      {"S1RoomTray5", FlagFrame{.flag = "tray_taken1"}},
      {"S1RoomBrush5", FlagFrame{.flag = "brush_taken1"}},
  };
  bindClips(library, Data, kRoomStates);
}

}  // namespace tr
