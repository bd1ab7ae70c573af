/*
 * Turns the live renderers and particle systems into sorted lists of pieces: shadow casters, low
 * and high solids, and blended surfaces. `Gather` rebuilds the lists from the frame's matrices,
 * culling against both the camera's view and the shadow map's volume. Sorting comes last and puts
 * copies of a mesh side by side where rank and `whole` allow, so that they can share a draw call.
 */
#include "desktop/render/mesh_queue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "host/graphics/camera.h"
#include "host/scene/node.h"

namespace desktop::render {
namespace {

/// What is lower than this lies on the ground: it casts no shadow and has no inside.
constexpr float kFlat = 0.05F;

/// A fading thing loses its shadow at this opacity.
constexpr float kFaintestCaster = 0.5F;

/// One unit across: rings of vertices from pole to pole.
host::MeshData Globe(std::uint32_t rings, std::uint32_t sides, const Vec3& scale) {
  // Each ring, poles included, has `sides` vertices, and the inner rings emit one triangle toward
  // each neighbouring ring per side. `Globe(5, 8)` thus has 48 vertices and 4 * 8 * 2 = 64
  // triangles. The modulo joins the last side to the first.
  host::MeshData globe;
  for (std::uint32_t ring = 0; ring <= rings; ++ring) {
    for (std::uint32_t side = 0; side < sides; ++side) {
      const Vec3 outward =
          host::Euler(180.0F * static_cast<float>(ring) / static_cast<float>(rings),
                      360.0F * static_cast<float>(side) / static_cast<float>(sides), 0) *
          host::kUp;
      globe.positions.push_back(outward * scale / 2.0F);
      // Positions are multiplied by the scale but normals divided by it, which keeps them square
      // to a flattened surface. No part of the scale may be 0.
      globe.normals.push_back(glm::normalize(outward / scale));
      const std::uint32_t here = ring * sides + side;
      const std::uint32_t next = ring * sides + (side + 1) % sides;
      if (ring > 0 && ring < rings) {
        globe.indices.insert(globe.indices.end(),
                             {here, next, here - sides, here, next + sides, next});
      }
    }
  }
  return globe;
}

void Sort(std::vector<Piece>& pieces) {
  // `std::ranges::sort` is not stable, so the turn settles ties in the order of gathering. The
  // highest rank comes first: the tallest mesh among solids, the farthest thing among blended
  // pieces.
  for (std::uint32_t turn = 0; Piece & piece : pieces) piece.turn = turn++;
  std::ranges::sort(pieces, {}, [](const Piece& piece) {
    return std::tuple(-piece.rank, piece.whole, piece.mesh->owner.GetHandle().slot,
                      piece.range.firstIndex, piece.range.indexCount, piece.isMirrored, piece.turn);
  });
}

/// Neighbouring sections that look alike become one piece.
void Append(std::vector<Piece>& pieces, std::size_t firstOwn, const Piece& piece) {
  if (pieces.size() > firstOwn) {
    // Only pieces from `firstOwn` on share this renderer's pose, so older ones must not be merged
    // with. A range of 30 indices from 0 and one of 12 from 30 become 42 from 0.
    Piece& last = pieces.back();
    if (last.range.firstIndex + last.range.indexCount == piece.range.firstIndex &&
        last.instance.tint == piece.instance.tint) {
      last.range.indexCount += piece.range.indexCount;
      return;
    }
  }
  pieces.push_back(piece);
}

/// A character's body, hat and tool fade as one thing: all that is under its animator.
const host::Node& WholeThing(const host::Node& node) {
  const auto* animator = dynamic_cast<host::Component*>(node.FindInParents<host::PoseSource>());
  return animator != nullptr ? animator->GetNode() : node;
}

}  // namespace

// Worked out once per `Gather` and shared by each `Add`. The camera is filled in by its default
// initialiser.
struct MeshQueue::Sight {
  Volume view;
  Volume shadowed;
  Vec3 eye;
  float seaLevel = 0;
  float smallestCaster = 0;
  const host::Camera* camera = host::MainCamera().Get();
};

MeshQueue::MeshQueue() : ball_(Globe(5, 8, host::kOne)), flake_(Globe(2, 6, {1, 0.1F, 0.65F})) {}

void MeshQueue::Gather(const Frame& frame, const Detail& detail) {
  for (auto* pieces : {&casters, &low, &high, &blended}) pieces->clear();
  store_.DropDead();
  // The smallest caster turns from texels into world units: 6 texels of 0.05 make 0.3.
  const Sight sight{Volume(frame.worldToClip), Volume(frame.worldToShadow), frame.eye,
                    frame.seaLevel, detail.smallestCaster * frame.shadowTexel};
  for (host::Renderer* renderer : host::LiveRenderers()) {
    if (renderer->IsVisible()) host::Guard(renderer, [&] { Add(*renderer, sight); });
  }
  for (const host::ParticleSystem* system : host::ParticleSystems()) Add(*system, sight);
  for (auto* pieces : {&casters, &low, &high, &blended}) Sort(*pieces);
}

void MeshQueue::GatherSamples() {
  Piece sample = WholeOf(flake_);
  // A nonzero `whole` takes the sample through both the depth and the colour step of
  // `DrawBlended`.
  sample.whole = 1;
  casters = low = high = blended = {sample};
}

void MeshQueue::Add(host::Renderer& renderer, const Sight& sight) {
  const host::Bounds bounds = renderer.WorldBounds();
  const Vec3 size = bounds.max - bounds.min;
  // A thing out of view may still throw its shadow into it, so the two tests are separate and
  // either one keeps it.
  const bool isSeen = sight.view.Touches(bounds);
  const bool casts = renderer.CastsShadows() && size.y > std::max(kFlat, sight.smallestCaster) &&
                     sight.shadowed.Touches(bounds);
  if (!isSeen && !casts) return;

  const host::Node& node = renderer.GetNode();
  if (sight.camera->Overlooks(node, bounds)) return;

  const host::Mesh& mesh = *renderer.GetMesh();
  // Tall things first, so that the ground is not painted where they stand.
  const Piece whole{.mesh = &store_.Current(renderer),
                    .isMirrored = glm::determinant(glm::mat3(node.WorldMatrix())) < 0,
                    .instance = {node.WorldMatrix()},
                    .rank = mesh.LocalBounds().max.y};
  std::vector<Piece>& solid = size.y > kFlat ? SolidsDownTo(bounds.min.y, sight) : low;
  const std::size_t firstCaster = casters.size();
  const std::size_t firstSolid = solid.size();
  const std::size_t firstBlended = blended.size();
  for (std::size_t section = 0; section < mesh.Sections().size(); ++section) {
    const auto [color, blends] = renderer.SurfaceOf(section);
    Piece piece = whole;
    piece.range = mesh.Sections()[section];
    // The tint is not set yet, so differing colours do not keep a caster's sections from merging.
    if (casts && color.a > kFaintestCaster) Append(casters, firstCaster, piece);
    if (!isSeen || color.a <= 0) continue;

    piece.instance.tint = ToVector(color);
    if (blends) {
      const host::Node& thing = WholeThing(node);
      // All parts under one animator get the same distance, and so sort together. Only translucent
      // parts that are not flat take the handle's slot as their `whole`; the others keep the
      // default.
      piece.rank = host::Distance(thing.Position(), sight.eye);
      if (color.a < 1 && size.y > kFlat) piece.whole = thing.GetHandle().slot;
    }
    blends ? Append(blended, firstBlended, piece) : Append(solid, firstSolid, piece);
  }
}

void MeshQueue::Add(const host::ParticleSystem& system, const Sight& sight) {
  if (system.Particles().empty()) return;
  Piece piece = WholeOf(system.GetShape() == host::ParticleSystem::Shape::Ball ? ball_ : flake_);
  // One distance serves the whole system, so its blended particles stay together in the order, not
  // sorted among themselves by depth. Particles never become casters.
  const float distance = host::Distance(system.GetNode().Position(), sight.eye);
  for (const host::Particle& particle : system.Particles()) {
    const Vec3 size(particle.Size());
    if (!sight.view.Touches(host::Bounds::Around(particle.position, size))) continue;
    const bool blends = particle.color.a < 1;
    piece.instance = {host::Compose(particle.position, particle.rotation, size),
                      ToVector(particle.color)};
    piece.rank = blends ? distance : 0;
    (blends ? blended : SolidsDownTo(particle.position.y - size.y, sight)).push_back(piece);
  }
}

// Anything reaching below the sea's level counts as low. Without a sea the level is -1e6, so
// practically all that is asked about here is high.
std::vector<Piece>& MeshQueue::SolidsDownTo(float bottom, const Sight& sight) {
  return bottom < sight.seaLevel ? low : high;
}

Piece MeshQueue::WholeOf(host::Mesh& mesh) { return {&store_.Rigid(mesh), mesh.Sections()[0]}; }

}  // namespace desktop::render
