/*
 * Enters each node under its name in a map that lasts for the run, and destroys a node whose name
 * is taken.
 */
#include "foundation/global_data.h"

#include <map>
#include <string>

namespace Kestrune::Utils {
namespace {

struct Statics {
  std::map<std::string, host::Ref<host::Node>> cache;
};

}  // namespace

void GlobalData::OnCreate() {
  host::Node& node = GetNode();
  host::KeepAcrossScenes(node);
  const bool isFirst = host::PerRun<Statics>().cache.try_emplace(node.Name(), node).second;
  if (!isFirst) host::Destroy(node);
}

}  // namespace Kestrune::Utils
