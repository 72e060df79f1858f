/*
 * Builds one process-wide GameManager on the first call and returns it afterwards.
 */
#include "core/GameManager.h"

namespace loom {

GameManager& GameManager::Instance() {
  static GameManager manager;
  return manager;
}

}  // namespace loom
