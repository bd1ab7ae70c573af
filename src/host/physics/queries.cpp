/*
 * Answers sphere and ray queries in two stages: the world lists the colliders whose bounds lie
 * near, and an exact test on each then decides. The list comes in order of serial, which gives the
 * sphere query its order, while a ray keeps only its nearest hit.
 */
#include "host/physics/queries.h"

#include "host/graphics/mesh.h"
#include "host/physics/world.h"

namespace host {
namespace {

using namespace physics;

bool IsOn(const Proxy& proxy, LayerMask layers) {
  return (MaskOf(proxy.collider.GetNode().GetLayer()) & layers) != 0;
}

std::optional<Impact> CastAt(const Proxy& proxy, const Ray& ray, float distance) {
  // A mesh's stored box only makes it a candidate; its triangles decide, placed by the node's
  // matrix.
  if (!proxy.isMesh) return CastRay(ray, distance, proxy.shape);
  const Mesh* mesh = static_cast<MeshCollider&>(proxy.collider).GetMesh().Get();
  if (mesh == nullptr) return std::nullopt;
  return CastRay(ray, distance, mesh->Positions(), mesh->Indices(),
                 proxy.collider.GetNode().WorldMatrix());
}

}  // namespace

std::vector<Ref<Collider>> OverlapSphere(const Vec3& centre, float radius, LayerMask layers) {
  const Shape sphere = Shape::Sphere(centre, radius);
  std::vector<Ref<Collider>> colliders;
  for (const Proxy* proxy : PerRun<World>().Near(sphere.GetBounds())) {
    if (!proxy->isMesh && IsOn(*proxy, layers) && Overlap(sphere, proxy->shape)) {
      colliders.emplace_back(proxy->collider);
    }
  }
  return colliders;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const Vec3 end = ray.origin + ray.direction * maxDistance;
  std::optional<RayHit> nearest;
  // The ends are sorted on each axis: a ray from x = 5 that goes 8 along -x asks for x from -3 to
  // 5.
  for (const Proxy* proxy :
       PerRun<World>().Near({glm::min(ray.origin, end), glm::max(ray.origin, end)})) {
    if (!IsOn(*proxy, layers)) continue;
    // Each hit shortens the reach: after one at 4 out of 10, later colliders are tried only up to
    // 4.
    if (const auto impact = CastAt(*proxy, ray, nearest ? nearest->distance : maxDistance)) {
      nearest = RayHit{proxy->collider, ray.origin + ray.direction * impact->distance,
                       impact->normal, impact->distance};
    }
  }
  return nearest;
}

}  // namespace host
