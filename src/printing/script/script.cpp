// Anchor of the script library; the evaluator lives in the files beside it.
namespace kalvora::script {
int libraryVersion() { return 1; }
}
