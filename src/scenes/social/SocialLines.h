/*
 * Gives names to the ids by which the social screens ask for translated lines. The ids must agree
 * with the JSON file, so a change belongs in both. Each group starts at a new ten, which leaves
 * room to add lines without renumbering.
 */
#pragma once

/// The ids of the lines in assets/translated/txt/social.json.
namespace poyorin::socialLine {

inline constexpr int call = 400;
inline constexpr int rareFriends = 401;

inline constexpr int freeFlyer = 410;
inline constexpr int freeFlyerHint = 411;
inline constexpr int watchVideo = 412;
inline constexpr int nextIn = 413;
inline constexpr int ticketFlyer = 415;
inline constexpr int ticketFlyerHint = 416;
inline constexpr int noTicketsLeft = 417;

inline constexpr int settings = 420;
inline constexpr int music = 421;
inline constexpr int sounds = 422;
inline constexpr int chatter = 423;
inline constexpr int contact = 424;

inline constexpr int ok = 430;
inline constexpr int save = 431;
inline constexpr int cancel = 432;
inline constexpr int saveHint = 433;
inline constexpr int savedToPictures = 434;

}  // namespace poyorin::socialLine
