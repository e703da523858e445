// A module that brings a library with thread-local storage which the host does not link: the
// check of the modules must name that library, not only the module itself.
int Zaehle();
extern "C" int ProbeModulZaehle() { return Zaehle(); }
