#pragma once

#include "params/ids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the rows of `PARAMS` appear to a host. On any thread; only `host_name` allocates, and so is
// not for the host's audio thread.

namespace tavrin {

/// The number that a host stores automation under: a hash of the row's id, fixed for ever.
using HostId = std::uint32_t;

/// No row has an id from here up. The ids from 2^31 are reserved for the host.
inline constexpr HostId FIRST_SPARE_HOST_ID = 1U << 30;

HostId host_id(ParamId row);
std::optional<ParamId> row_of(HostId id);

/// "osc1_wave" is shown as "Osc1 Wave".
std::string host_name(ParamId row);

/// A path whose levels are separated by "/".
std::string_view host_group(ParamId row);

/// The effect order is not: its ten rows make sense only when they change together.
bool is_automatable(ParamId row);

/// The host's 0..1 scale: the fourth root of the position on `Log` rows, otherwise linear. Both
/// directions limit their argument to its range. This is not the editor's scale.
double to_host_norm(ParamId row, double plain);
float from_host_norm(ParamId row, double norm);

} // namespace tavrin
