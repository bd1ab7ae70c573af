#pragma once

#include "kit/gathering/gathering_tool.h"
#include "kit/items/object_database.h"

namespace Tindermark::LumoraEngine::Data::Database {

class GatheringToolDatabase final : public ObjectDatabase<Gathering::GatheringToolDefinition> {};

/// The tools that the player owns.
class GatheringToolDefinitionLookup final : public IndexLookup<Gathering::GatheringToolDefinition> {
};

}  // namespace Tindermark::LumoraEngine::Data::Database
