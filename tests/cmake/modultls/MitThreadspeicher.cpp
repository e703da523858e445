// A library with thread-local storage of its own: the check of the modules must name it.
thread_local int t_Zaehler = 0;
int Zaehle() { return ++t_Zaehler; }
