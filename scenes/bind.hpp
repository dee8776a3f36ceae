#pragma once

#include <string>
#include <vector>

#include "platform/library.hpp"

namespace tr {
// Binds the scene clips of all four scenes and the clips of their rooms.
void bindSceneClasses(Library& library);
// What the checker finds wrong in the four scenes' tables (after bindSceneClasses): unknown
// flags, items, views and targets, and what binding the clip tables reported.
std::vector<std::string> sceneTableProblems(const Library& library);
}  // namespace tr
