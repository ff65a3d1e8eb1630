# The list of children is behind a grown-up check a child does not pass by chance: a tap, a
# short hold and a wrong number are refused; the typed number and a 3-second hold open it.
# There a grown-up adds, renames, changes the picture, removes (asked again) and brings back.
set-pref PokrenuoIkada a
child add Ana 4
load-scene 1
frames 2
child pick Ana
tap EducatorsDugme
tap DecaDugme
expect active ProveraPanel
expect inactive SpisakPanel
expect text PrvaCifra "seven"
expect text DrugaCifra "seven"
type BrojField 77
# A plain tap, then a hold of a second and a half: still the check.
tap DrziDugme
frames 5
expect active ProveraPanel
drag 1240 535 1240 535 1.5
frames 5
expect active ProveraPanel
expect inactive SpisakPanel
# Taps anywhere else do nothing either.
tap TipkaDugme9
expect active ProveraPanel
# A wrong number held for the whole time brings a new number and says so.
tap BrisiDugme
tap BrisiDugme
tap TipkaDugme3
tap TipkaDugme5
drag 1240 535 1240 535 3.2
expect active ProveraPanel
expect text PorukaTekst "Try again"
expect text PrvaCifra "nine"
expect text DrugaCifra "five"
type BrojField 95
drag 1240 535 1240 535 3.2
expect active SpisakPanel
expect inactive ProveraPanel
# Ana plays now: her row comes first and cannot be removed.
expect text Ime "Ana"
expect inactive UkloniDugme0
expect active UkloniDugme1
# Adding: an empty name and a name on the list are refused, and say why.
tap DodajDugme
expect active ImePanel
tap SacuvajDugme
expect text PorukaTekst "Type a name first"
type ImeField " ana "
tap SacuvajDugme
expect text PorukaTekst "Another child has this name"
tap OdustaniDugme
expect active SpisakPanel
tap DodajDugme
type ImeField "Мила Петровић"
tap SacuvajDugme
expect active SpisakPanel
expect text PorukaTekst ""
# Rename Player 1 and give it the next picture.
tap PromeniDugme1
type ImeField "Luka"
tap SacuvajDugme
expect child Ana
tap SlikaDugme1
# Remove asks first: No keeps the child, Yes moves it to the end, where it can come back.
tap UkloniDugme2
expect active UkloniDialog
tap NeUkloniDugme
expect active SpisakPanel
expect active UkloniDugme2
tap UkloniDugme2
tap DaUkloniDugme
expect active SpisakPanel
expect active VratiDugme2
expect inactive UkloniDugme2
tap VratiDugme2
expect active UkloniDugme2
back
expect active EducatorsEkran
back
tap KoIgraDugme
expect active KoIgraEkran
child pick Luka
expect child Luka
