#pragma once

// The game's fonts, by resource path. The ordinary one covers every interface language but
// Thai, which has its own.
namespace zb::fonts {
inline constexpr const char* Regular = "fonts/ZbirkoSans-Regular.ttf";
inline constexpr const char* Bold = "fonts/ZbirkoSans-Bold.ttf";
inline constexpr const char* Thai = "fonts/ZbirkoThai-Regular.ttf";
}  // namespace zb::fonts
