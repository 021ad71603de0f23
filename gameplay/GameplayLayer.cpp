// Anchor for the gameplay library while its folders fill up.
namespace gameplay_layer {
int anchor = 0;
}
