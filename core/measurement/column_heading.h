#pragma once

#include <optional>
#include <string_view>

#include "measurement/measurement.h"

namespace helvarin::measurement {

enum class Quantity { Voltage, Current };

// What one field of a header line says about its column: nothing, a quantity (from a name such
// as "Voltage" or "電流"), a unit (from "mV" or "I (mA/cm²)"), or both.
struct ColumnHeading {
    std::optional<Quantity> quantity;
    std::optional<VoltageUnit> voltage_unit;
    std::optional<CurrentUnit> current_unit;
    bool named_density = false;  // "J", "Current density": a density even without a unit

    bool recognised() const { return quantity.has_value(); }
};

ColumnHeading recognise_heading(std::string_view field);

// `later` completes `earlier`: what a later header line says about a column replaces what an
// earlier one said (a line of names, then a line of units; a remark above the real header).
void merge_heading(ColumnHeading& earlier, const ColumnHeading& later);

}  // namespace helvarin::measurement
