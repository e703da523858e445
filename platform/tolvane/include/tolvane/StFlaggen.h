// How often the member flags of loaded records were read out of the bytes a load kept for them.
// A load keeps a record's flags as stored (a form's record holds one for each of its members, a
// farm hundreds) and reads them only when a flag is asked for, changed or added, a value is added
// or the record is saved: a computation that reads values reads none. For the tests that hold
// the load to that.
#pragma once

long StFlagsDecoded();  // flags read out of kept bytes, in all
