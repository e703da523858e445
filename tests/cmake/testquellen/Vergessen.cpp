// A test file its folder forgot to list.
int Vergessen() { return 1; }
