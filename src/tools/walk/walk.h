// `muddles-tools walk`: proves levels by playing their walkthroughs.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/command_line.h"
#include "game/game_types.h"
#include "tools/walk/walkthrough.h"

namespace Tools {

struct WalkOptions {
  std::string shots;  // a folder for the contact sheets; with none, nothing is drawn
  std::string language = "English";
  bool verbose = false;
  std::function<void(Engine::TypeTable&)> addTypes = Game::AddGameTypes;
};

struct CatalogueLevel {
  int index = 0;
  std::string folder;
  // The folder stands in for it when the level's file cannot be read.
  std::string className;
};

std::vector<CatalogueLevel> ListLevels();

// Its first walkthrough that wins. Throws when it has none.
Walkthrough WinOf(const CatalogueLevel& level);

// Prints a line for each trial, ending in "ok" or "FAILED", and tells whether all were passed.
bool WalkLevel(const CatalogueLevel& level, const WalkOptions& options,
               const std::function<void(const std::string&)>& print);

int Walk(Engine::CommandLine& line);

}  // namespace Tools
