#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/node.h"

namespace zerrow {

// Puts a scene or a template together on and under `root`.
using Builder = std::function<void(Node& root)>;

// A recipe for a tree of nodes.
class Template {
 public:
  Template() = default;
  Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

  // A registered template; throws when there is none, which is a programming error.
  static Template Load(std::string_view path);
  // The registered templates whose path begins with `folder`, in path order.
  static std::vector<Template> LoadAll(std::string_view folder);

  explicit operator bool() const { return static_cast<bool>(_build); }

  // Builds the tree, under `parent` or else in the active scene, and runs its `Awake` steps.
  Node& Instantiate(Node* parent = nullptr) const;
  // Builds a copy to read values from. It never wakes.
  std::unique_ptr<Node> BuildDormant() const;

 private:
  std::string _name;
  Builder _build;
};

// The scenes and templates of the program, by name.
class Resources {
 public:
  void AddScene(const std::string& name, Builder build);
  void AddTemplate(const std::string& path, Builder build);

  using Table = std::map<std::string, Template, std::less<>>;
  const Table& scenes() const { return _scenes; }
  const Table& templates() const { return _templates; }

 private:
  Table _scenes;
  Table _templates;
};

}  // namespace zerrow
