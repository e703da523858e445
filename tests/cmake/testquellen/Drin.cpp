// A test file built into its program.
int main() { return 0; }
