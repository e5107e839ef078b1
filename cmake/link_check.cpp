// An empty program: a layer library linked into it whole must find every symbol below it.
int main() {
    return 0;
}
