#pragma once

namespace poyorin {

/// The scenes in which to look at animations without playing: "fieldSean_reaCharaEat" has every
/// character at the tables, and "fieldSean_reaCharaPlay" every character on its toys.
/// Neither reads or writes the player's saves.
void installShowrooms();

}  // namespace poyorin
