// Anchor for the content library while its scenes are being written.
namespace content_layer {
int anchor = 0;
}
