/*
 * Defines the enumerations that tell game modes, their types, variations and boosters apart.
 */
#pragma once

namespace tavolux {

enum class GameMode { menu, ofline, online };
enum class OflineType { menu, local, cpu };
enum class OnlineType { menu, eprivate, epublic };
enum class GameVariation { menu, classic, spanish };
enum class BoosterType { high, low, nun };

}  // namespace tavolux
