/*
 * Matches an object by one key per row: the tag when the row has one, else the name.
 */
#include "tools/tool_kinds.h"

#include "platform/engine.h"

namespace loom {

namespace {
bool byTag(const ToolKind& kind) { return *kind.tag != '\0'; }
}  // namespace

bool isKind(const eng::SceneObject& object, const ToolKind& kind) {
  return byTag(kind) ? object.tag == kind.tag : object.name == kind.name;
}

const ToolKind* toolKindOf(const eng::SceneObject& tool) {
  // An object named "Wiper" and tagged "Break" is a wiper, wherever the rows stand.
  for (const ToolKind* kind : tool_kinds::kAll)
    if (!byTag(*kind) && isKind(tool, *kind)) return kind;
  for (const ToolKind* kind : tool_kinds::kAll)
    if (byTag(*kind) && isKind(tool, *kind)) return kind;
  return nullptr;
}

}  // namespace loom
