/*
 * Loads the content in passes and gathers what goes wrong as lines of text, instead of stopping at
 * the first fault. Checker takes the word database, the sheets, the documents and the scenes of
 * the game's flow in that order, and its Try turns exceptions into entries of one shared list.
 * FindContentFaults provides the Runtime that this needs, and Check prints the list and turns it
 * into an exit status.
 */
#include "tools/check.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/animation/rig.h"
#include "engine/core/world.h"
#include "engine/graphics/art/sheet.h"
#include "engine/graphics/picture.h"
#include "engine/runtime.h"
#include "engine/scene/builder.h"
#include "engine/scene/content.h"
#include "engine/scene/template.h"
#include "game/flow/constants.h"
#include "game/game_types.h"
#include "tools/catalogue_check.h"
#include "tools/content_kind.h"
#include "tools/walk/walkthrough.h"
#include "tools/word_check.h"

namespace Tools {

using namespace Engine;

namespace {

std::string WithoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }

class Checker {
 public:
  std::vector<std::string> Run() {
    Try(std::string(LanguageTranslator::LanguageDatabase::kFile), [&] { words_.Load(); });
    // Set once the words are loaded and before any document is built. The Try inside keeps a fault
    // in one text from breaking off the build that the text belongs to.
    RunLocal<TextListener>().OnText = Unowned([this](const std::string& text, const Value& where) {
      Try(std::string(where.file), [&] { words_.CheckText(text, where); });
    });
    for (const std::string& file : Content::List(".svg")) Try(file, [&] { CheckSheet(file); });
    const std::vector<std::string> documents = Content::List(".yaml");
    for (const std::string& file : documents)
      Try(file, [&] { NoteUses(*LoadDocument(WithoutExtension(file))); });
    // A second pass, because a template may be listed before the document that uses it: used_ has
    // to be complete before the first template is judged.
    for (const std::string& file : documents) Try(file, [&] { CheckDocument(WithoutExtension(file)); });
    for (const std::string_view path : Constants::FlowScenes) {
      // Only the last part of the path counts: "a/b/Menu" becomes scenes/Menu.yaml, and a path
      // without a slash is taken whole.
      const std::string file = fmt::format("scenes/{}.yaml", path.substr(path.rfind('/') + 1));
      if (!Content::Exists(file)) Add(file + ": the game opens this scene, but there is no such file");
    }
    return faults_;
  }

 private:
  // A ContentError can hold several faults, which are added one by one as they stand; other
  // exceptions get the file's name put in front.
  void Try(const std::string& file, const std::function<void()>& step) {
    try {
      step();
    } catch (const ContentError& error) {
      for (const std::string& fault : error.faults) Add(fault);
    } catch (const std::exception& error) {
      Add(fmt::format("{}: {}", file, error.what()));
    }
  }

  // A document that cannot be loaded fails in both passes, so a fault that is already listed is
  // dropped. The search keeps the order of first finding.
  void Add(const std::string& fault) {
    if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) faults_.push_back(fault);
  }

  // Each symbol has its own Try, so one that fails to load does not hide the rest of the sheet.
  void CheckSheet(const std::string& file) {
    const std::shared_ptr<const Sheet> sheet = Sheet::Find(WithoutExtension(file));
    for (const Symbol& symbol : sheet->Symbols()) {
      Try(file, [&] { Picture::Load(symbol.name); });
    }
  }

  void NoteUses(const Value& value) {
    if (value.key == "use" && value.IsScalar() && !value.text.starts_with('$'))
      used_.insert(value.FileName());
    for (const Value& item : value.items) NoteUses(item);
  }

  // Objects are built dormant, so no creation step runs.
  void CheckDocument(const std::string& name) {
    // Each document gets a scene of its own, active while it is built. The Try below catches the
    // faults, so the scene is closed after a failed build too.
    Scene& scene = World::Current().OpenScene(name);
    scene.isLoaded = true;
    World::Current().SetActiveScene(scene);
    Try(name + ".yaml", [&] {
      const ContentKind kind = KindOf(name);
      if (name == kCatalogue) CheckCatalogue();
      if (name.ends_with("/walk")) LoadWalkthroughs(name);
      if (kind == ContentKind::Scene) BuildObjects(LoadDocument(name)->List(), scene.Root());
      if (kind == ContentKind::Rig) Rig::Load(LoadDocument(name)->Scalar(name));
      // A template that others start from need not be whole by itself, and is checked as part of them.
      if (kind == ContentKind::Template && !used_.contains(name)) Template(name).Build();
    });
    World::Current().CloseScene(scene);
  }

  WordCheck words_;
  std::set<std::string> used_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindContentFaults() {
  const Runtime runtime({.addTypes = Game::AddGameTypes});
  return Checker().Run();
}

int Check(CommandLine& line) {
  std::string folder = Content::Folder();
  line.Folder("--content", folder, "The content folder");
  if (!line.Parse()) return 0;
  Content::SetFolder(folder);
  const std::size_t files = Content::List(".yaml").size() + Content::List(".svg").size();
  // Without this a mistyped folder would pass as content with no faults.
  if (files == 0) throw std::runtime_error(fmt::format("there is no content in {}", folder));

  const std::vector<std::string> faults = FindContentFaults();
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  fmt::print("{} files checked, {} fault{}\n", files, faults.size(), faults.size() == 1 ? "" : "s");
  return faults.empty() ? 0 : 1;
}

}  // namespace Tools
