// Turns anything that has a JSON form into compact bytes (CBOR).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Corvel::Utils::ObjectSerializationExtension {

template <class T>
std::vector<std::uint8_t> SerializeToByteArray(const T& object) {
  return nlohmann::json::to_cbor(nlohmann::json(object));
}

}  // namespace Corvel::Utils::ObjectSerializationExtension
