# Reads a frame log of bench/walk.zs (zbirko --frame-log) and prints one row per tap: the
# longest frame until the next tap, the time to the first drawn frame of the clouds (the
# clouds moving), and the time to the first drawn frame of the next scene once the clouds no
# longer cover it. Columns of a frame line: frame start_ms total_ms step draw raster present
# scene loaded clouds drew biggest covered.
BEGIN { FS = "\t"; n = 0 }
/^# frame/ { next }
/^# / {
  split($0, w, " ")
  n++; tap[n] = w[2] + 0; what[n] = w[3] " " w[4]; scene0[n] = lastScene
  longest[n] = 0; clouds[n] = -1; shown[n] = -1; seenCover[n] = 0
  next
}
{
  lastScene = $8
  if (n == 0) next
  if ($3 > longest[n]) { longest[n] = $3; cause[n] = ($6 > $3 / 2 ? "raster " $12 : "") }
  if ($11 == 1 && $10 == 1 && clouds[n] < 0) clouds[n] = $2 + $3 - tap[n]
  if ($13 == 1) seenCover[n] = 1
  if (seenCover[n] && $13 == 0 && $11 == 1 && shown[n] < 0) { shown[n] = $2 + $3 - tap[n]; target[n] = $8 }
}
END {
  printf "| tap | longest frame (ms) | tap → clouds moving (ms) | tap → next scene's first frame (ms) |\n"
  printf "|---|---|---|---|\n"
  for (i = 1; i <= n; i++) {
    c = clouds[i] < 0 ? "–" : sprintf("%.0f", clouds[i])
    s = shown[i] < 0 ? "–" : sprintf("%.0f (scene %d)", shown[i], target[i])
    printf "| %s | %.0f | %s | %s |\n", what[i], longest[i], c, s
  }
}
