/*
 * Lets the player rub the wool off an animal. `Shear` puts a plain mesh copy in place of the
 * skinned wool, and each frame casts a ray from the finger; where it hits, `Fleece` moves the
 * nearby vertices to their shorn positions. The loop ends once a large enough share has moved, and
 * the copy is then destroyed. The skinned wool stays hidden until `GrowWool` brings it back.
 */
#include "game/animals/wool.h"

#include <numeric>

#include "game/player/close_up.h"
#include "host/input/input.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr int ShornShape = 0;

/// A mesh whose vertices go over to those of its shorn twin, a few at a time.
class Fleece {
 public:
  // Vertices are paired by index, so both meshes need the same vertices in the same order, as two
  // bakes of one renderer have.
  Fleece(host::Mesh& mesh, const host::Mesh& shorn)
      : mesh(mesh),
        vertices(mesh.Positions()),
        targets(shorn.Positions()),
        unmoved(vertices.size()) {
    std::iota(unmoved.begin(), unmoved.end(), 0);
  }

  float ShareMoved() const {
    // True when all have moved, and also for a mesh without vertices, where the division below
    // would be 0 by 0.
    if (unmoved.empty()) return 1;
    return static_cast<float>(vertices.size() - unmoved.size()) /
           static_cast<float>(vertices.size());
  }

  /// `box` is in the world, to which `toWorld` takes the mesh.
  void Cut(const host::Bounds& box, const host::Mat4& toWorld) {
    // A vertex inside the box jumps to its target and leaves the list, so it moves only once and
    // later cuts have fewer to test.
    const std::size_t moved = std::erase_if(unmoved, [&](std::size_t i) {
      if (!box.Contains(toWorld * host::Vec4(vertices[i], 1))) return false;
      vertices[i] = targets[i];
      return true;
    });
    // A stroke over bare skin spares the upload and the new normals.
    if (moved == 0) return;
    mesh->SetPositions(vertices);
    mesh->RecomputeNormals();
  }

 private:
  host::Ref<host::Mesh> mesh;
  std::vector<host::Vec3> vertices;
  std::vector<host::Vec3> targets;
  std::vector<std::size_t> unmoved;
};

}  // namespace

void Wool::Describe(host::Fields& fields) {
  fields("shearRadius", shearRadius);
  fields("minShearAmount", minShearAmount);
  fields("razorSound", razorSound);
  fields.Method("GrowWool", &Wool::GrowWool);
}

void Wool::OnCreate() {
  skinnedMeshRenderer = GetNode().Get<host::SkinnedRenderer>();
  woolCollider = GetNode().Get<host::MeshCollider>();
  // On only during `Shear`, where the finger's ray has to hit it.
  woolCollider->SetEnabled(false);
  woolParticle = GetNode().FindInChildren<host::ParticleSystem>();
  if (!woolParticle) host::LogWarning("Wool particle not found!");
}

void Wool::OnStart() {
  mainCamera = host::MainCamera();
  GetNode().SetLayer(host::LayerNamed("Wool"));
  // Limits the ray to this layer, so that colliders on others cannot catch it.
  woolLayer = host::MaskOf(GetNode().GetLayer());
}

void Wool::GrowWool() {
  skinnedMeshRenderer->SetBlendWeight(ShornShape, 0);
  skinnedMeshRenderer->SetEnabled(true);
}

host::Node& Wool::CreateShearableWool(host::Ref<host::Mesh>& woolMesh) {
  host::Node& copy = host::Node::Create("Shearable Wool", GetNode().Parent());
  copy.SetLocalRotation(GetNode().LocalRotation());
  auto& renderer = copy.Add<host::MeshRenderer>();
  renderer.SetMaterials(skinnedMeshRenderer->Materials());
  renderer.SetTint(skinnedMeshRenderer->Tint());
  woolMesh = renderer.OwnMesh(skinnedMeshRenderer->Bake());
  return copy;
}

host::Routine Wool::Shear() {
  host::Ref<host::Mesh> woolMesh;
  // Must come before the weight is set: the copy bakes the full wool, and the second bake below
  // yields the shorn targets.
  const host::Ref<host::Node> copy = CreateShearableWool(woolMesh);
  skinnedMeshRenderer->SetBlendWeight(ShornShape, host::SkinnedRenderer::kFullWeight);
  Fleece fleece(*woolMesh, *skinnedMeshRenderer->Bake());
  skinnedMeshRenderer->SetEnabled(false);
  woolCollider->SetEnabled(true);
  const host::Ref razor = host::Node::Create("Razor Audio Source").Add<host::AudioSource>();
  razor->clip = razorSound;
  CloseUp::ShowPrompt("Shear the wool!");

  float progress = 0;
  // With a minimum of 0.9, a tenth of the vertices may stay on: the bar shows 0.6 when half have
  // moved, and is full at 0.9.
  while (progress < minShearAmount) {
    // Read before this frame's cut, so the cut that reaches the minimum is noticed on the next
    // pass.
    progress = fleece.ShareMoved();
    if (const auto hit = UnderFinger()) {
      RunRazor(*razor, *hit);
      fleece.Cut(host::Bounds::Around(hit->point, host::Vec3(shearRadius)),
                 GetNode().WorldMatrix());
    } else {
      LiftRazor(*razor);
    }

    // What may stay on counts as done, so that the bar is full at the end.
    CloseUp::ShowProgress(progress > 0 ? progress + (1 - minShearAmount) : 0);
    co_await host::NextFrame();
  }

  co_await host::Seconds(0.3F);
  CloseUp::HidePrompt();
  woolCollider->SetEnabled(false);
  LiftRazor(*razor);
  // The delay leaves the razor's sound time to run out.
  host::Destroy(razor->GetNode(), 1);
  host::Destroy(*copy);
}

std::optional<host::RayHit> Wool::UnderFinger() const {
  // No finger and a finger beside the wool both give an empty result, and `Shear` lifts the razor
  // for either.
  if (!host::input::PointerHeld()) return std::nullopt;
  return host::Raycast(mainCamera->RayThrough(host::input::PointerPosition()), 100, woolLayer);
}

void Wool::RunRazor(host::AudioSource& razor, const host::RayHit& hit) {
  if (woolParticle) {
    // Asked first because this runs on every frame of contact; the particles are started once and
    // then only moved along.
    if (!woolParticle->IsPlaying()) woolParticle->Play();
    woolParticle->GetNode().SetPosition(hit.point);
    woolParticle->GetNode().SetRotation(host::LookRotation(hit.normal));
  }
  // A sound still running out after a lift is left alone; the loop starts again once it is over.
  if (razor.IsPlaying()) return;
  razor.loop = true;
  razor.Play();
}

void Wool::LiftRazor(host::AudioSource& razor) {
  if (woolParticle) woolParticle->Stop();
  razor.loop = false;  // Its sound runs out, where a stop would click.
}

}  // namespace Halvenmoor::Orvallo
