#pragma once
// Widget ids and labels that carry a model object's id, so that the same widget of two objects
// keeps apart in ImGui's state.

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbeam::gui {

// "member_profile_sec" and 7 give "member_profile_sec7": an id of its own per object.
std::string with_id(std::string_view key, std::uint64_t id);

// "IPE 200" and 7 give "IPE 200##7": the name shown, the object's id keeping equal names apart.
std::string entry_label(std::string_view name, std::uint64_t id);

}  // namespace quillbeam::gui
