// Holds the tests' precompiled header; the executables reuse it.
