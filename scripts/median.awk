# The median of a[1..n] for the report scripts' awk programs: the middle
# value, or the mean of the two middle ones for an even n. Sorts a in place,
# by insertion: values that come sorted cost one pass.
function median(a, n,   i, j, x) {
  for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
