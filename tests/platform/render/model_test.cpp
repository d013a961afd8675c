/*
 * Builds a small binary glTF file in memory and checks what Model makes of it. description() gives
 * the JSON, pack() joins it to the matching floats as one GLB, and read() hands the bytes to
 * Model, whose build() and clip() results the tests examine. The accessors in the JSON and the
 * floats in pack() describe the same bytes, so neither can change alone. The last test damages one
 * place at a time and expects reading itself to fail.
 */
#include "platform/render/model.h"

#include "platform/render/mesh_view.h"
#include "platform/render/point_light.h"
#include "support/scene_test.h"

#include <nlohmann/json.hpp>

namespace kestrava {
namespace {

using nlohmann::json;

// A triangle at two levels of detail, skinned to one bone, which a clip turns a quarter about y.
json description() {
    // Body_LOD1 stands before Body_LOD0, so the order of levels has to come from the names, and
    // only mesh 0 has a material, which tells the levels apart. The skin gives no inverse bind
    // matrices, which glTF takes as identity.
    return json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2, 3]}],
        "nodes": [{"name": "Bone", "translation": [1, 0, 0], "children": [1]},
                  {"name": "Lamp", "extras": {"light": [1, 0.5, 0], "range": 4, "kind": "paper", "lit": true}},
                  {"name": "Body_LOD1", "mesh": 1, "skin": 0}, {"name": "Body_LOD0", "mesh": 0, "skin": 0}],
        "skins": [{"joints": [0]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.216, 0, 1, 1]}, "extras": {"water": 0}}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "material": 0}]},
                   {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}}]}],
        "animations": [{"name": "turn", "samplers": [{"input": 2, "output": 3}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
        "buffers": [{"byteLength": 112}], "bufferViews": [{"buffer": 0, "byteLength": 112}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "byteOffset": 36},
                      {"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "byteOffset": 72},
                      {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC4", "byteOffset": 80}]})");
}

std::string pack(const json& document) {
    // Three positions, three normals from byte 36, the key times 0 and 3 from 72 and two x, y, z,
    // w rotations from 80: 28 floats, or 112 bytes.
    const float numbers[] = {0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1,       0, 0,
                             1, 0, 0, 1, 0, 3, 0, 0, 0, 1, 0, 0.7071f, 0, 0.7071f};
    // Little-endian, with only the low two bytes written, so a length has to stay below 65536.
    const auto word = [](std::size_t value) { return std::string{char(value), char(value >> 8), 0, 0}; };
    std::string text = document.dump();
    // A GLB chunk's length is a multiple of four, and spaces keep the JSON valid: 101 bytes become
    // 104.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const std::string chunks = word(text.size()) + "JSON" + text + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

Model read(std::string bytes) {
    return Model::read({"models/sample", "sample", std::move(bytes)});
}

using ModelTest = SceneTest;

TEST_F(ModelTest, BuildsObjectsWithLevelsOfDetailNotesAndLights) {
    const Ref<SceneObject> root = read(pack(description())).build();
    ASSERT_EQ(root->childCount(), 2);
    const Ref<MeshView> body = root->findChild("Body")->get<MeshView>();
    ASSERT_EQ(body->levels.size(), 2u);
    // The description says water: 0, so the key's presence counts, not its value.
    EXPECT_TRUE(body->mesh()->parts()[0].material.water);
    // Linear 0.216 is about 0.502 in sRGB, hence 128; unconverted it would be 55.
    EXPECT_EQ(body->mesh()->parts()[0].vertices[0].color, glm::u8vec4(128, 0, 255, 255));

    const Ref<SceneObject> lamp = root->findChild("Bone/Lamp");
    EXPECT_EQ(lamp->get<Extras>()->text("kind"), "paper");
    EXPECT_TRUE(lamp->get<Extras>()->flag("lit"));
    EXPECT_EQ(lamp->get<PointLight>()->range, 4);
}

TEST_F(ModelTest, MirrorsPlacesTrianglesAndTurnsAlike) {
    const Model model = read(pack(description()));
    // A copy, so the skin has to follow the copy's own Bone, the one turned below.
    const Ref<SceneObject> figure = model.build()->copy();
    const Ref<MeshView> body = figure->getInTree<MeshView>();
    const MeshPart& part = body->mesh()->parts()[0];
    const auto corner = [&](int index) { return part.vertices[part.indices[index]].position; };
    // Mirroring x alone would turn this cross product against the normal, so the order of the
    // indices has to be reversed too.
    EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), part.vertices[0].normal), 0);

    // In the file's own space the turn takes the corner (2, 0, 0) to (1, 0, -2).
    const SharedAnimation clip = model.clip("turn");
    EXPECT_EQ(clip->duration, 3);
    figure->findChild("Bone")->setLocalRotation(clip->tracks[0].at(3, {}).rotation);
    const vec3 posed = posedPosition(part.vertices[1], body->skinMatrices());
    EXPECT_NEAR(glm::distance(posed, vec3(-1, 0, -2)), 0, 1e-3);
    EXPECT_NEAR(body->worldBounds().distanceTo(posed), 0, 1e-3);
    EXPECT_THROW(model.clip("dance"), AssetError);
}

TEST_F(ModelTest, RejectsBrokenFiles) {
    // In order: two reads past the buffer, two normals for three positions, one rotation for two
    // times, a cycle, a missing node, mesh and joint, indices that are floats, and lines instead
    // of triangles.
    const std::pair<const char*, json> damages[] = {{"/accessors/0/count", 1000},
                                                    {"/accessors/0/byteOffset", 1u << 30},
                                                    {"/accessors/1/count", 2},
                                                    {"/accessors/3/count", 1},
                                                    {"/nodes/1/children", {0}},
                                                    {"/nodes/0/children", {9}},
                                                    {"/nodes/2/mesh", 5},
                                                    {"/skins/0/joints", {9}},
                                                    {"/meshes/0/primitives/0/indices", 2},
                                                    {"/meshes/0/primitives/0/mode", 1}};
    for (const auto& [place, value] : damages) {
        json document = description();
        document[json::json_pointer(place)] = value;
        EXPECT_THROW(read(pack(document)), std::exception) << place;
    }
    const std::string whole = pack(description());
    // No bytes, a cut ten bytes into the JSON, and a last rotation without its z and w.
    for (const std::size_t length : {std::size_t{0}, std::size_t{30}, whole.size() - 8})
        EXPECT_THROW(read(whole.substr(0, length)), std::exception) << length;
}

} // namespace
} // namespace kestrava
