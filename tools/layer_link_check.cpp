// An empty program linked with every object of one layer: it builds only
// when nothing in the layer calls a layer above it.
int main() {
    return 0;
}
