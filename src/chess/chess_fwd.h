// Forward declarations for headers that only pass boards and moves along.
#pragma once

#include <memory>
#include <vector>

namespace kestrava {

class cgBoard;
class cgEngine;
class cgNotation;
class cgSimpleMove;

using BoardPtr = std::shared_ptr<cgBoard>;
using MovePtr = std::shared_ptr<cgSimpleMove>;
using MoveList = std::vector<MovePtr>;

} // namespace kestrava
