// A libcanberra of the tests' own, found before the system's by the library path: it plays
// nothing and counts what it is asked to play, for a test to read back through dlsym.
#include <canberra.h>

#include <atomic>
#include <cstdarg>
#include <cstring>

namespace {

std::atomic<int> plays{0};
// Any valid address will do as a context: the bell only hands it back.
int context = 0;

} // namespace

extern "C" {

// How many sounds have been asked for with an event id, since the library was loaded.
__attribute__((visibility("default"))) int recording_canberra_plays() {
    return plays.load();
}

__attribute__((visibility("default"))) int ca_context_create(ca_context** created) {
    *created = reinterpret_cast<ca_context*>(&context);
    return CA_SUCCESS;
}

__attribute__((visibility("default"))) int ca_context_destroy(ca_context* /*context*/) {
    return CA_SUCCESS;
}

// The properties come in pairs of name and value, ended by a null name.
__attribute__((visibility("default"))) int ca_context_play(ca_context* /*context*/, uint32_t id,
                                                           ...) {
    va_list properties;
    va_start(properties, id);
    bool named = false;
    for (const char* name = va_arg(properties, const char*); name != nullptr;
         name = va_arg(properties, const char*)) {
        const char* value = va_arg(properties, const char*);
        named = named || (std::strcmp(name, CA_PROP_EVENT_ID) == 0 && value != nullptr);
    }
    va_end(properties);
    if (!named) {
        return CA_ERROR_INVALID;
    }
    ++plays;
    return CA_SUCCESS;
}
}
