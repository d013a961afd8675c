/*
 * Parses a binary glTF file and turns its raw buffers into plain vectors, settings and matrices.
 * The accessor reader checks indices, stride and reach before it touches a byte, then widens each
 * number to a float. Failures leave as exceptions, so callers get complete data or none. The
 * vectors come out as stored in the file, and mirroring them is left to the caller.
 */
#include "platform/render/gltf/document.h"

#include <cstring>
#include <limits>

namespace kestrava::gltf {
namespace {

template <class Number>
float load(const unsigned char* bytes, bool normalized) {
    Number number;
    // Copied rather than cast, because the bytes need not be aligned for the number. Signed types
    // have one more negative value than positive ones: -128 / 127 is about -1.008 and is raised to
    // -1.
    std::memcpy(&number, bytes, sizeof number);
    return normalized ? std::max(float(number) / float(std::numeric_limits<Number>::max()), -1.f) : float(number);
}

float load(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return load<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return load<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<std::uint16_t>(bytes, accessor.normalized);
    // A float holds every whole number only up to 16,777,216, so larger indices would be rounded.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return load<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return load<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown type of number");
    }
}

// Models are coloured by vertex, so pictures in them are left undecoded.
bool skipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Returning false would make the whole parse fail.
    return true;
}

} // namespace

Document parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(skipImage, nullptr);
    Document document;
    std::string error, warning;
    // Only the first line of the parser's error is passed on; without a line break, find gives
    // npos and substr keeps it all. Warnings are dropped.
    if (!parser.LoadBinaryFromMemory(&document, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw std::runtime_error(error.substr(0, error.find('\n')));
    return document;
}

std::vector<vec4> readVectors(const Document& document, int index) {
    // A reference that a file leaves out is -1, which at() turns into an exception like any index
    // out of range.
    const tinygltf::Accessor& accessor = document.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = document.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = document.buffers.at(view.buffer).data;
    const int stride = accessor.ByteStride(view);
    if (stride <= 0) throw std::runtime_error("an accessor has no valid stride");

    const std::size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // This comes before the check below, where count - 1 would wrap round for an empty accessor.
    if (accessor.count == 0) return {};
    // Each value is compared alone first, so that a huge offset cannot wrap round in the sum. The
    // last element needs only its own bytes, not a full stride: three vec3 of floats at stride 16
    // take 2 * 16 + 12 = 44 bytes.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
        start + (accessor.count - 1) * stride + numbers * numberSize > buffer.size())
        throw std::runtime_error("an accessor reaches beyond its buffer");

    std::vector<vec4> vectors;
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (std::size_t number = 0; number < numbers; ++number) {
            // A new vector starts at every fourth number, so a 4x4 matrix gives four vectors, and
            // a single number x gives (x, 0, 0, 1).
            if (number % 4 == 0) vectors.emplace_back(0, 0, 0, 1);
            const float value = load(&buffer[start + element * stride + number * numberSize], accessor);
            // NaN compares false with everything, so it would slip through later checks such as
            // the one that a clip's times are sorted.
            if (!std::isfinite(value)) throw std::runtime_error("an accessor holds a number that is not finite");
            vectors.back()[number % 4] = value;
        }
    }
    return vectors;
}

Extras::Values readExtras(const tinygltf::Value& extras) {
    const auto number = [](const tinygltf::Value& value) {
        return static_cast<float>(value.IsBool() ? value.Get<bool>() : value.GetNumberAsDouble());
    };
    Extras::Values values;
    for (const std::string& name : extras.Keys()) {
        const tinygltf::Value& value = extras.Get(name);
        if (value.IsString()) {
            values[name] = value.Get<std::string>();
        } else if (value.IsArray()) {
            std::vector<float> list;
            for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) list.push_back(number(item));
            values[name] = list;
        } else {
            // A lone number becomes a list of one, and a bool 1 or 0, so readers meet only strings
            // and lists.
            values[name] = std::vector{number(value)};
        }
    }
    return values;
}

mat4 mirrored(const mat4& matrix) {
    mat4 mirror(1);
    mirror[0][0] = -1;
    // The mirror is its own inverse. A move by 3 in x becomes one by -3, while scales and the
    // determinant stay the same, so a mirrored matrix applied to a mirrored point gives the
    // mirrored result.
    return mirror * matrix * mirror;
}

} // namespace kestrava::gltf
