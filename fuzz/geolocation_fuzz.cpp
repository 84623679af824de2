// The geolocation service's answer as the login record reads it: any text as
// the JSON body. Reading a field must end with its string value or "", never
// with a crash or an exception; a value found is text the body's own parse
// agrees on.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "server/loginrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"ip", "city", "region"}) {
        const std::string value = jsonStringField(body, key);
        if (value.empty())
            continue;
        // a value comes only out of a JSON object that parses
        const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains(key))
            __builtin_trap();
    }
    return 0;
}
