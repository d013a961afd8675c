// How figures show which piece they are: by an icon overhead, not at all, or by a flag on the back.
#pragma once

namespace kestrava {

enum class FlagType { On, Off, Flag3D };

} // namespace kestrava
