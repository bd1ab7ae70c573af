/*
 * Feeds binary glTF files through LoadAsset and compares the meshes, clips and renderers that come
 * out with values worked out by hand. One JSON text and its block of bytes serve the conversion
 * test and, damaged case by case, the refusal test. The later tests use a small sheep.glb that the
 * fixture writes before a test body runs, and follow its meshes through baking, fading and the
 * list of live renderers.
 */
#include "host/graphics/model.h"

#include "host/graphics/skinned_renderer.h"
#include "support/host_test.h"
#include "support/test_model.h"

namespace test {
namespace {

using namespace host;
using ::testing::AllOf;

/// Written by hand in glTF's own space, with what exporters like to use: nested transforms, a
/// stride, small component types, a material's colour, a sparse shape and cubic keys.
const std::string kExported = R"({
  "asset": {"version": "2.0"},
  "nodes": [{"name": "Sail", "mesh": 0, "translation": [1, 0, 0]},
            {"name": "Mast", "children": [0], "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,5,0,1]},
            {"name": "Flag", "mesh": 0, "scale": [-1, 1, 1]}],
  "meshes": [{"name": "Cloth", "primitives": [
    {"attributes": {"POSITION": 0, "COLOR_0": 1}, "indices": 2, "targets": [{"POSITION": 3}]},
    {"attributes": {"POSITION": 0}, "material": 0, "mode": 4, "targets": [{}]}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0.5, 0, 1]}}],
  "animations": [{"name": "Hoist",
    "samplers": [{"input": 4, "output": 5, "interpolation": "CUBICSPLINE"}],
    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC3"},
    {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"},
    {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
      "indices": {"bufferView": 2, "byteOffset": 4, "componentType": 5123},
      "values": {"bufferView": 0, "byteOffset": 12}}},
    {"bufferView": 3, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 3, "byteOffset": 8, "componentType": 5126, "count": 6, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36},
                  {"buffer": 0, "byteOffset": 36, "byteLength": 12, "byteStride": 4},
                  {"buffer": 0, "byteOffset": 48, "byteLength": 8},
                  {"buffer": 0, "byteOffset": 56, "byteLength": 80}],
  "buffers": [{"byteLength": 136}]})";

// The blocks follow the buffer views: 36 + 12 + 8 + 80 bytes make the declared 136. Each 9 only
// pads a colour to the stride of 4. The last block holds the times 0 and 2, then an arriving
// slope, a value and a leaving slope for each.
const std::string kExportedData =
    BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
    BytesOf<std::uint8_t>({255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9}) +
    BytesOf<std::uint16_t>({0, 1, 2, 3}) +
    BytesOf<float>({0, 2, /**/ 0, 0, 0, 0, 0, 0, 0, 4, 0, /**/ 0, 0, 0, 8, 0, 0, 0, 0, 0});

class ModelTest : public HostTest {
 protected:
  ModelTest() {
    WriteAsset("sheep.glb", Glb({.meshes = {Ball("Body", 1), Ball("Wool", 2, {1, 4})}}));
  }
};

TEST_F(ModelTest, AnExportedFileArrivesInTheHostsSpace) {
  WriteAsset("boat.glb", PackGlb(kExported, kExportedData));
  StartWith();
  const Mesh& sail = LoadAsset<Mesh>("boat.glb");
  EXPECT_EQ(&sail, &LoadAsset<Mesh>("boat.glb#Sail"));
  EXPECT_EQ(&sail, &LoadAsset<Mesh>("boat.glb#Cloth"));
  EXPECT_THROW(LoadAsset<Mesh>("boat.glb#Oar"), Failure);

  // The host's x axis points the other way from glTF's. Mirroring turns triangles inside out, so
  // 0, 1, 2 becomes 0, 2, 1; the second primitive, without indices, counts on from 3.
  ASSERT_THAT(sail.Indices(), ElementsAre(0, 2, 1, 3, 5, 4));
  EXPECT_EQ(sail.Sections().at(1).firstIndex, 3U);
  // Vertex 1 is (1, 0, 0) in the file. Sail moves it to (2, 0, 0), Mast makes that (4, 5, 0), and
  // the change of axis negates x.
  EXPECT_TRUE(Near(sail.Positions()[1], {-4, 5, 0}));
  EXPECT_TRUE(Near(sail.Normals()[1], kForward));
  EXPECT_EQ(sail.Colors()[1], Vec4(0, 1, 0, 1));
  EXPECT_EQ(sail.Colors()[3], Vec4(0, 0.5, 0, 1));
  // The sparse index read 4 bytes into its view is 2, and the value 12 bytes into the positions is
  // (1, 0, 0). As an offset it is doubled and mirrored but not moved.
  EXPECT_THAT(sail.BlendShapes().at(0).positions,
              ElementsAre(kZero, kZero, Vec3(-2, 0, 0), kZero, kZero, kZero));

  const Mesh& mirrored = LoadAsset<Mesh>("boat.glb#Flag");
  EXPECT_TRUE(Near(mirrored.Positions()[1], kRight));
  EXPECT_TRUE(Near(mirrored.Normals()[1], kForward));

  const Model& model = LoadAsset<Model>("boat.glb");
  const JointTracks& mast = model.FindClip("Hoist")->joints.at(model.GetSkeleton().Find("Mast"));
  // A quarter of the way from 0 to 2, the cubic takes 0.15625 of the value 8, and 0.140625 times 2
  // seconds of the slope 4. Past the last key its value holds.
  EXPECT_TRUE(Near(mast.Sample(0.5F, {}).position, {-1.25F, 1.125F, 0}));
  EXPECT_TRUE(Near(mast.Sample(9, {}).position, {-8, 0, 0}));
}

TEST_F(ModelTest, ABrokenFileIsRefusedByName) {
  // Only the first occurrence is replaced, so "count": 3 changes the positions' accessor. A text
  // that does not occur makes replace throw.
  const auto with = [](const std::string& sound, const std::string& broken) {
    std::string json = kExported;
    return PackGlb(json.replace(json.find(sound), sound.size(), broken), kExportedData);
  };
  // Four positions need 48 bytes of a 36 byte view; with two, the indices still name vertex 2. A
  // sparse index read at byte 6 is 3, one past the last vertex. LINEAR wants one value for each of
  // the 2 times but finds 6.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a cow", "no binary glTF"},
      {PackGlb(kExported, kExportedData).substr(0, 300), "cut short"},
      {PackGlb(kExported, kExportedData.substr(8)), "beyond the binary chunk"},
      {PackGlb(kExported, BytesOf<float>({NAN}) + kExportedData.substr(4)), "not finite"},
      {with(R"("byteLength": 136)", R"("uri": "../secret")"), "must lie in the file"},
      {with(R"("count": 3)", R"("count": 4)"), "beyond its buffer view"},
      {with(R"("count": 3)", R"("count": 2000000000)"), "too large"},
      {with(R"("count": 3)", R"("count": 2)"), "beyond the vertices"},
      {with(R"("byteOffset": 4,)", R"("byteOffset": 6,)"), "sparse index"},
      {with(R"("COLOR_0": 1)", R"("COLOR_0": 5)"), "differ in count"},
      {with(R"("indices": 2)", R"("indices": -1)"), "has no entry -1"},
      {with(R"("children": [0])", R"("children": [1])"), "its own ancestor"},
      {with(R"("children": [0])", R"("children": [0, 0])"), "two parents"},
      {with(R"("mode": 4)", R"("mode": 1)"), "only triangles"},
      {with("[{}]", "[]"), "number of blend shapes"},
      {with("CUBICSPLINE", "LINEAR"), "do not match its times"},
  };
  StartWith();
  for (const auto& [bytes, message] : cases) {
    WriteAsset("bad.glb", bytes);
    Guard(nullptr, [] { LoadAsset<Mesh>("bad.glb"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad.glb"), HasSubstr(message))));
  }
}

// Two outcomes are accepted for a changed byte: the load throws Failure, or the mesh can be shown
// and baked. Any other exception from the load leaves the test body and fails the test.
TEST_F(ModelTest, NoDamagedByteGetsPastTheLoader) {
  StartWith();
  auto& renderer = Node::Create("Shown").Add<SkinnedRenderer>();
  const std::string sound =
      Glb({.joints = {{"Hip"}, {"Knee", "Hip", kUp}},
           .meshes = {{"Leg", {kZero, kUp, kRight}, {0, 1, 2}, {{kUp, kUp, kUp}}, "Knee"}},
           .clips = {{"Kick", 1, {{"Knee", {kZero, kUp}}}}}});
  int refused = 0;
  for (std::size_t place = 0; place < sound.size(); ++place) {
    std::string damaged = sound;
    damaged[place] = static_cast<char>(damaged[place] ^ (place % 2 == 0 ? 1 : 6));
    const std::string name = Format("damaged{}.glb", place);
    WriteAsset(name, damaged);
    try {
      renderer.SetMesh(LoadAsset<Mesh>(name));
    } catch (const Failure&) {
      ++refused;
      continue;
    }
    EXPECT_NO_THROW(renderer.Bake()) << place;
  }
  EXPECT_GT(refused, 0);
}

TEST_F(ModelTest, ABakedMeshHasItsShapeCanBeRewrittenAndGoesWithItsNode) {
  StartWith(R"([{"name": "Wool", "position": [10, 0, 0], "scale": 2,
                 "components": {"SkinnedRenderer": {"mesh": "sheep.glb#Wool"}}}])");
  auto& wool = At<SkinnedRenderer>("Wool");
  // Half of the way from the ball's 2 to the shape's 4 puts the top vertex at 3. The node's scale
  // makes that 6 in the world, while the baked mesh stays in the node's own space and keeps 3.
  wool.SetBlendWeight(1, 50);
  EXPECT_THROW(wool.SetBlendWeight(2, 50), Failure);
  EXPECT_TRUE(wool.WorldBounds().Contains({10, 6, 0}));

  Node& copy = Node::Create("Copy");
  const Ref<Mesh> baked = copy.Add<MeshRenderer>().OwnMesh(wool.Bake());
  EXPECT_TRUE(Near(baked->Positions()[0], {0, 3, 0}));
  EXPECT_TRUE(Near(baked->Normals()[0], kUp));

  const auto revision = baked->Revision();
  std::vector<Vec3> positions = baked->Positions();
  // The quarter turn takes up to forward and the factor shrinks the ball to 0.003. Products of
  // such short edges are tiny, so normals that took small lengths for zero would fail here.
  for (Vec3& position : positions) position = Euler(90, 0, 0) * position * 0.001F;
  baked->SetPositions(positions);
  baked->RecomputeNormals();
  EXPECT_GT(baked->Revision(), revision);
  EXPECT_TRUE(Near(baked->Normals()[0], kForward));
  EXPECT_TRUE(Near(baked->LocalBounds().max, Vec3(0.003F), 1e-5F));
  EXPECT_TRUE(Near(wool.GetMesh()->Positions()[0], {0, 2, 0}));
  EXPECT_THROW(baked->SetPositions({}), Failure);

  Destroy(copy);
  Step();
  EXPECT_FALSE(baked);
}

TEST_F(ModelTest, AFadeOutlastsAChangeOfMaterialsAndLeavesTheSharedOneAlone) {
  WriteAsset("Red", R"({"type": "Material", "color": "#FF0000"})");
  WriteAsset("Glass", R"({"type": "Material", "blends": true})");
  WriteAsset("Sheep",
             R"({"components": {"MeshRenderer": {"mesh": "sheep.glb", "materials": ["Red"]}}})");
  StartWith(R"([{"template": "Sheep", "name": "A"}, {"template": "Sheep", "name": "B"}])");
  auto& body = At<MeshRenderer>("A");
  const auto own = body.Materials();

  // The fade starts under one set of materials and is judged under another, so it has to be kept
  // by the renderer and not in a material.
  body.SetMaterials({LoadAsset<Material>("Glass")});
  tween::Fade(body, 0, 1);
  RunFor(1.1F);
  EXPECT_FALSE(body.IsVisible());
  body.SetMaterials(own);
  EXPECT_FALSE(body.IsVisible());

  tween::Fade(body, 1, 1);
  RunFor(0.5F);
  EXPECT_TRUE(body.IsVisible() && body.SurfaceOf(0).blends);
  EXPECT_EQ(At<MeshRenderer>("B").SurfaceOf(0).color, (Color{1, 0, 0, 1}));
  RunFor(0.6F);
  EXPECT_FALSE(body.SurfaceOf(3).blends);
  EXPECT_EQ(body.SurfaceOf(3).color, (Color{1, 0, 0, 1}));
}

TEST_F(ModelTest, TheLiveRenderersFollowEveryWayOfComingAndGoing) {
  WriteAsset("Sheep", R"({"components": {"MeshRenderer": {"mesh": "sheep.glb"}}})");
  StartWith();
  std::vector<MeshRenderer*> flock;
  for (int i = 0; i < 5; ++i) flock.push_back(&Instantiate(LoadTemplate<MeshRenderer>("Sheep")));
  // The third is destroyed and the fifth made inactive. The first goes off and on again and must
  // be listed once. The second has no size but stays listed, as being live and being visible are
  // separate matters.
  flock[0]->SetEnabled(false);
  flock[4]->GetNode().SetActive(false);
  Destroy(flock[2]->GetNode());
  flock[0]->SetEnabled(true);
  flock[1]->GetNode().SetLocalScale(kZero);
  Step();
  EXPECT_THAT(std::vector(LiveRenderers().begin(), LiveRenderers().end()),
              ::testing::UnorderedElementsAre(flock[0], flock[1], flock[3]));
  EXPECT_FALSE(flock[1]->IsVisible());
  // The smallest float above zero differs from zero, but its reciprocal overflows to infinity, so
  // such a node has to count as invisible too.
  flock[3]->GetNode().SetLocalScale(Vec3(std::numeric_limits<float>::denorm_min()));
  EXPECT_FALSE(flock[3]->IsVisible());
}

}  // namespace
}  // namespace test
