// Anchor of the encoder library; the symbologies live in the files beside it.
namespace kalvora::encoders {
int libraryVersion()
{
    return 1;
}
} // namespace kalvora::encoders
