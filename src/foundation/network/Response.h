#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The backend's reply envelope: {"status", "data", "message", "err_code"}.
template <class T>
struct Response {
  // 1: success; 8: the client must synchronise its server time again; else failure.
  int32_t Status = 0;
  // Nothing when absent or null.
  std::optional<T> Data;
  std::optional<std::string> ErrorMsg;
  std::optional<int32_t> ErrorCode;

  // Reads a reply text. Throws nlohmann::json::exception for text that is not JSON, not an
  // object, or a "status" or "data" of the wrong type; the two the client never reads are
  // taken only when they have their type.
  static Response Parse(std::string_view text) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a reply is an object", &json);
    Response response;
    if (const auto status = json.find("status"); status != json.end() && !status->is_null()) {
      if (!status->is_number_integer())
        throw nlohmann::json::type_error::create(302, "status is not an integer", &json);
      response.Status = status->template get<int32_t>();
    }
    if (const auto data = json.find("data"); data != json.end() && !data->is_null())
      response.Data = data->template get<T>();
    if (const auto message = json.find("message"); message != json.end() && message->is_string())
      response.ErrorMsg = message->template get<std::string>();
    if (const auto code = json.find("err_code"); code != json.end() && code->is_number_integer())
      response.ErrorCode = code->template get<int32_t>();
    return response;
  }
};
