/*
 * A template is a name with a builder function, and every instantiation runs that function again
 * for a fresh tree. Lookups return a copy of the table entry, and registering under a taken name
 * replaces the entry for later lookups only.
 */
#include "platform/runtime/resources.h"

#include <stdexcept>

#include "platform/runtime/runtime.h"

namespace zerrow {

Template Template::Load(std::string_view path) {
  const Resources::Table& templates = Runtime::Get().resources().templates();
  const auto found = templates.find(path);
  if (found == templates.end()) throw std::logic_error("no template " + std::string(path));
  return found->second;
}

std::vector<Template> Template::LoadAll(std::string_view folder) {
  std::vector<Template> found;
  for (const auto& [path, entry] : Runtime::Get().resources().templates()) {
    // This is a plain text prefix, so "Ui/Pop" also takes in "Ui/Popup/Shop".
    if (path.starts_with(folder)) found.push_back(entry);
  }
  return found;
}

Node& Template::Instantiate(Node* parent) const {
  World& world = Runtime::Get().world();
  return world.Plant(BuildDormant(), parent ? *parent : world.scene());
}

std::unique_ptr<Node> Template::BuildDormant() const {
  auto root = std::make_unique<Node>(_name);
  _build(*root);
  return root;
}

void Resources::AddScene(const std::string& name, Builder build) {
  _scenes.insert_or_assign(name, Template(name, std::move(build)));
}

void Resources::AddTemplate(const std::string& path, Builder build) {
  // Without a slash, `npos + 1` wraps to 0 and the whole path is the name; "Ui/Shop" gives "Shop".
  const std::string name = path.substr(path.find_last_of('/') + 1);
  _templates.insert_or_assign(path, Template(name, std::move(build)));
}

}  // namespace zerrow
