#pragma once
// The .xls reader runs freexl in a child process so that a damaged file that
// crashes freexl ends the child, not the program. Under the fuzzer the child
// would inherit the fuzzer's crash handlers and report freexl's crash as if
// the program had crashed; a harness that reaches the .xls reader calls this
// first, so that every child drops them, and what is checked is that the
// program itself survives with a clear error.

void FuzzChildrenDropCrashHandlers();
