// Records that hold nothing: a load of an owned tree keeps their stored bytes and makes their
// objects only when they are first asked for. A building's special-case rows are such records,
// twenty of them stored with every building, nearly always all empty: made into objects at each
// load they cost a declaration of plots more than the plots themselves. Whether a record holds
// nothing is a question of its encoding, which the layer that writes it answers.
#pragma once
#include <cstddef>
#include <cstdint>

namespace odb {

// Whether the stored bytes (without their checksum) of a record of class `cls` decode into an
// object that holds no value other than zero or empty, no flag, and owns and refers to nothing:
// no check over the objects in memory can find anything in it, and a tree load finds nothing
// more below it. False when in doubt.
using NichtsHaltend = bool (*)(uint16_t cls, const char* data, size_t size);
// Set once by the layer that knows the encoding (none: every record is made at its load).
void SetzeNichtsHaltend(NichtsHaltend pruefung);

}  // namespace odb
