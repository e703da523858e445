// For the self-test of scripts/check-nobody.sh: a test that starts the job as another user by
// itself, without the helper that puts the job where that user reaches it. Never built.
void Probe() {
    if (setuid(65534) != 0) _exit(100);
    _exit(kvtest::Starte(KVJOB_PROGRAM, {}, "", "").rc);
}
