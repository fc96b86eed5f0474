<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Ocravel</name>
        <message>
            <source>Effective aperture: needs an F-stop above 0.</source>
            <translation>Effektive Blende: braucht eine Blende über 0.</translation>
        </message>
        <message>
            <source>Effective aperture: needs a numerical aperture.</source>
            <translation>Effektive Blende: braucht eine numerische Apertur.</translation>
        </message>
        <message>
            <source>Airy disc at the sensor</source>
            <translation>Airy-Scheibchen auf dem Sensor</translation>
        </message>
        <message>
            <source>Airy disc in pixels</source>
            <translation>Airy-Scheibchen in Pixeln</translation>
        </message>
        <message>
            <source>Airy disc: too large to compute.</source>
            <translation>Airy-Scheibchen: zu groß zum Berechnen.</translation>
        </message>
        <message>
            <source>Object-side aperture</source>
            <translation>Objektseitige Apertur</translation>
        </message>
        <message>
            <source>Wave-optics depth of field</source>
            <translation>Wellenoptische Schärfentiefe</translation>
        </message>
        <message>
            <source>Geometric depth of field</source>
            <translation>Geometrische Schärfentiefe</translation>
        </message>
        <message>
            <source>Depth of field parts: not meaningful for an object-side NA of %1.</source>
            <translation>Anteile der Schärfentiefe: bei einer objektseitigen NA von %1 nicht sinnvoll.</translation>
        </message>
        <message>
            <source>Depth of field parts: need an aperture.</source>
            <translation>Anteile der Schärfentiefe: brauchen eine Blende.</translation>
        </message>
        <message>
            <source>Resolution on the object</source>
            <translation>Auflösung am Objekt</translation>
        </message>
        <message>
            <source>Resolution in object pixels</source>
            <translation>Auflösung in Objektpixeln</translation>
        </message>
        <message>
            <source>Exposures: need a depth of field and an object scale.</source>
            <translation>Aufnahmen: brauchen eine Schärfentiefe und eine Objekttiefe.</translation>
        </message>
        <message>
            <source>Image circle at the sensor</source>
            <translation>Bildkreis auf dem Sensor</translation>
        </message>
        <message>
            <source>Light loss</source>
            <translation>Lichtverlust</translation>
        </message>
        <message>
            <source>The finite objective's thin-lens model</source>
            <translation>Das Dünne-Linse-Modell des endlichen Objektivs</translation>
        </message>
        <message>
            <source>The aperture of the rig</source>
            <translation>Die Blende des Aufbaus</translation>
        </message>
        <message>
            <source>Effective aperture: needs a magnification above 0.</source>
            <translation>Effektive Blende: braucht einen Abbildungsmaßstab über 0.</translation>
        </message>
        <message>
            <source>Effective aperture</source>
            <translation>Effektive Blende</translation>
        </message>
        <message>
            <source>Press Calculate for advice on aperture, diffraction and exposures.</source>
            <translation>Berechnen drücken für Hinweise zu Blende, Beugung und Aufnahmen.</translation>
        </message>
        <message>
            <source>The results and this advice are from earlier inputs: press Calculate to update them.</source>
            <translation>Ergebnisse und Hinweise stammen von früheren Eingaben: Berechnen drücken, um sie zu aktualisieren.</translation>
        </message>
        <message>
            <source>over-sampled: less magnification would frame more at no loss of detail</source>
            <translation>überabgetastet: weniger Vergrößerung zeigt mehr Bildfeld ohne Detailverlust</translation>
        </message>
        <message>
            <source>well sampled</source>
            <translation>gut abgetastet</translation>
        </message>
        <message>
            <source>Resolution on the object%1: %2 μm</source>
            <translation>Auflösung am Objekt%1: %2 μm</translation>
        </message>
        <message>
            <source>, spanning %1 object pixels</source>
            <translation>, über %1 Objektpixel</translation>
        </message>
        <message>
            <source>%1 (%2: %3 to %4 pixels)</source>
            <translation>%1 (%2: %3 bis %4 Pixel)</translation>
        </message>
        <message>
            <source>Exposures: %1 on the rail (%2 steps of %3 μm); %4 at the computed step</source>
            <translation>Aufnahmen: %1 auf der Schiene (%2 Schritte zu %3 μm); %4 bei der berechneten Schrittweite</translation>
        </message>
        <message>
            <source>Exposures: %1 (the steps plus one, both ends included)</source>
            <translation>Aufnahmen: %1 (die Schritte plus eins, beide Enden mitgezählt)</translation>
        </message>
        <message>
            <source>; %1 with “%2”</source>
            <translation>; %1 mit „%2“</translation>
        </message>
        <message>
            <source>The sensor limits sharpness: a wider aperture costs depth and resolves little more; stopping down gains depth at little cost up to the balanced aperture; finer pixels or more magnification resolve more.</source>
            <translation>Der Sensor begrenzt die Schärfe: eine offenere Blende kostet Schärfentiefe und löst kaum mehr auf; Abblenden gewinnt bis zur ausgewogenen Blende Schärfentiefe zu geringen Kosten; feinere Pixel oder mehr Vergrößerung lösen mehr auf.</translation>
        </message>
        <message>
            <source>Field: the image circle of %1 mm covers the sensor (diagonal %2 mm).</source>
            <translation>Bildfeld: der Bildkreis von %1 mm deckt den Sensor ab (Diagonale %2 mm).</translation>
        </message>
        <message>
            <source>Field: the image circle of %1 mm is smaller than the sensor diagonal of %2 mm: the corners vignette; a centred crop of %3 × %4 mm is covered.</source>
            <translation>Bildfeld: der Bildkreis von %1 mm ist kleiner als die Sensordiagonale von %2 mm: die Ecken vignettieren; ein mittiger Ausschnitt von %3 × %4 mm ist abgedeckt.</translation>
        </message>
        <message>
            <source>Finite objective (thin lens): focal length %1 mm (%2 mm object to image); the sensor is %3 mm behind the shoulder, %4 mm (%5 %) from the design %6 mm; %7 mm of extension gives the stated %8×.</source>
            <translation>Endliches Objektiv (dünne Linse): Brennweite %1 mm (%2 mm Objekt bis Bild); der Sensor liegt %3 mm hinter der Anlagefläche, %4 mm (%5 %) von den vorgesehenen %6 mm; %7 mm Auszug ergeben den angegebenen Abbildungsmaßstab %8×.</translation>
        </message>
        <message>
            <source>Light loss %1 stops (f/%2 at the lens, f/%3 at the sensor)</source>
            <translation>Lichtverlust %1 Blendenstufen (f/%2 am Objektiv, f/%3 am Sensor)</translation>
        </message>
        <message>
            <source>The sensor limits sharpness: a higher NA costs depth and resolves little more; finer pixels or more magnification resolve more.</source>
            <translation>Der Sensor begrenzt die Schärfe: eine höhere NA kostet Schärfentiefe und löst kaum mehr auf; feinere Pixel oder mehr Vergrößerung lösen mehr auf.</translation>
        </message>
        <message>
            <source>Diffraction limits sharpness: a wider aperture resolves more detail (with less depth); more pixels would not.</source>
            <translation>Die Beugung begrenzt die Schärfe: eine offenere Blende löst mehr Details auf (bei weniger Schärfentiefe); mehr Pixel nicht.</translation>
        </message>
        <message>
            <source>Diffraction limits sharpness: only a higher-NA objective resolves more; more pixels would not.</source>
            <translation>Die Beugung begrenzt die Schärfe: nur ein Objektiv mit höherer NA löst mehr auf; mehr Pixel nicht.</translation>
        </message>
        <message>
            <source>Well balanced: sensor and diffraction blur are about equal.</source>
            <translation>Ausgewogen: Sensor- und Beugungsunschärfe sind etwa gleich groß.</translation>
        </message>
        <message>
            <source>Rig: %1 mm at f/%2</source>
            <translation>Aufbau: %1 mm bei f/%2</translation>
        </message>
        <message>
            <source>Rig: f/%1</source>
            <translation>Aufbau: f/%1</translation>
        </message>
        <message>
            <source>, +%1 dpt close-up</source>
            <translation>, Nahlinse +%1 dpt</translation>
        </message>
        <message>
            <source>, %1× teleconverter</source>
            <translation>, Telekonverter %1×</translation>
        </message>
        <message>
            <source>, reversed</source>
            <translation>, in Retrostellung</translation>
        </message>
        <message>
            <source>, pupil %1</source>
            <translation>, Pupillenmaßstab %1</translation>
        </message>
        <message>
            <source>Effective aperture: f/%1</source>
            <translation>Effektive Blende: f/%1</translation>
        </message>
        <message>
            <source>Airy disc at the sensor%1: %2 μm</source>
            <translation>Airy-Scheibchen auf dem Sensor%1: %2 μm</translation>
        </message>
        <message>
            <source>Depth of field: wave %1 mm%2, geometric %3 mm</source>
            <translation>Schärfentiefe: Wellenoptik %1 mm%2, geometrisch %3 mm</translation>
        </message>
        <message>
            <source>Depth of field: wave %1 mm%2 + geometric %3 mm</source>
            <translation>Schärfentiefe: Wellenoptik %1 mm%2 + geometrisch %3 mm</translation>
        </message>
        <message>
            <source>under-sampled: the pixels limit the detail; more magnification or finer pixels resolve more</source>
            <translation>unterabgetastet: die Pixel begrenzen die Details; mehr Vergrößerung oder feinere Pixel lösen mehr auf</translation>
        </message>
        <message>
            <source>a number from %1 to %2</source>
            <translation>eine Zahl von %1 bis %2</translation>
        </message>
        <message>
            <source>a number of 0 or more</source>
            <translation>eine Zahl ab 0</translation>
        </message>
        <message>
            <source>%1: needs a %2 above 0</source>
            <translation>%1: braucht %2 über 0</translation>
        </message>
        <message>
            <source>a number above 0</source>
            <translation>eine Zahl über 0</translation>
        </message>
        <message>
            <source>one line of plain ASCII</source>
            <translation>eine Zeile reines ASCII</translation>
        </message>
        <message>
            <source>%1: %2 would stop or end the rail's program at the first shot</source>
            <translation>%1: %2 würde das Programm der Schiene beim ersten Bild anhalten oder beenden</translation>
        </message>
        <message>
            <source>one M-code with its parameters (P, S, Q, L, T, I, J, R, D, B, C)</source>
            <translation>ein M-Code mit seinen Parametern (P, S, Q, L, T, I, J, R, D, B, C)</translation>
        </message>
        <message>
            <source>%1: %2 is not %3</source>
            <translation>%1: %2 – erwartet: %3</translation>
        </message>
        <message>
            <source>%1: %2 is longer than %3 characters</source>
            <translation>%1: %2 ist länger als %3 Zeichen</translation>
        </message>
        <message>
            <source>a positive number</source>
            <translation>eine positive Zahl</translation>
        </message>
        <message>
            <source>a number</source>
            <translation>eine Zahl</translation>
        </message>
        <message>
            <source>a number between 0 and %1</source>
            <translation>eine Zahl zwischen 0 und %1</translation>
        </message>
        <message>
            <source>a number from 1 to 2</source>
            <translation>eine Zahl von 1 bis 2</translation>
        </message>
        <message>
            <source>the depth of field cannot be computed: a value is too small (its square rounds to zero)</source>
            <translation>die Schärfentiefe lässt sich nicht berechnen: ein Wert ist zu klein (sein Quadrat rundet auf null)</translation>
        </message>
        <message>
            <source>%1 is not a finite number (it follows from %2)</source>
            <translation>%1 ist keine endliche Zahl (sie folgt aus %2)</translation>
        </message>
        <message>
            <source>%1 is not a finite number</source>
            <translation>%1 ist keine endliche Zahl</translation>
        </message>
        <message>
            <source>%1 (default)</source>
            <translation>%1 (Vorgabe)</translation>
        </message>
        <message>
            <source>Aperture used: f/%1 from Rail F-stop; F-stop is ignored while Rail F-stop is set</source>
            <translation>Verwendete Blende: f/%1 aus Schienen-Blende; Blende wird ignoriert, solange Schienen-Blende gesetzt ist</translation>
        </message>
        <message>
            <source>Aperture used: f/%1, the default (F-stop and Rail F-stop are empty)</source>
            <translation>Verwendete Blende: f/%1, die Vorgabe (Blende und Schienen-Blende sind leer)</translation>
        </message>
        <message>
            <source>Aperture used: f/%1, the default (neither F-stop nor Rail F-stop gives one above 0)</source>
            <translation>Verwendete Blende: f/%1, die Vorgabe (weder Blende noch Schienen-Blende gibt eine über 0)</translation>
        </message>
        <message>
            <source>Step Overlap (%) %1 was taken as %2 %</source>
            <translation>Schrittüberlappung (%) %1 wurde als %2 % genommen</translation>
        </message>
        <message>
            <source>Zero or negative, which no rig has: %1</source>
            <translation>Null oder negativ, was kein Aufbau hat: %1</translation>
        </message>
        <message>
            <source>Empty, so the default was used: %1</source>
            <translation>Leer, daher wurde die Vorgabe verwendet: %1</translation>
        </message>
        <message>
            <source>Aperture used: f/%1 from F-stop</source>
            <translation>Verwendete Blende: f/%1 aus Blende</translation>
        </message>
        <message>
            <source>used only with a Focal Length (mm) above 0</source>
            <translation>nur mit einer Brennweite (mm) über 0 verwendet</translation>
        </message>
        <message>
            <source>adds no magnification without a Focal Length (mm) above 0</source>
            <translation>ergibt ohne Brennweite (mm) über 0 keine Vergrößerung</translation>
        </message>
        <message>
            <source>never changes an objective's magnification; only Raynox Extension Delta uses it</source>
            <translation>ändert den Abbildungsmaßstab eines Objektivs nie; nur Raynox-Auszugsdifferenz verwendet es</translation>
        </message>
        <message>
            <source>used only when a Raynox is the tube lens</source>
            <translation>nur verwendet, wenn eine Raynox die Tubuslinse ist</translation>
        </message>
        <message>
            <source>Rail F-stop %1 is used for the stack</source>
            <translation>Schienen-Blende %1 wird für den Stapel verwendet</translation>
        </message>
        <message>
            <source>: %1 is used</source>
            <translation>: %1 wird verwendet</translation>
        </message>
        <message>
            <source>%1 is the tube lens (Raynox Use Mode); pick None in Raynox Lens to use this tube lens</source>
            <translation>%1 ist die Tubuslinse (Raynox-Verwendung); Keine bei Raynox-Linse wählen, um diese Tubuslinse zu verwenden</translation>
        </message>
        <message>
            <source>as a relay or corrector it does not change the magnification</source>
            <translation>als Relais oder Korrektor ändert sie den Abbildungsmaßstab nicht</translation>
        </message>
        <message>
            <source>the tube lens of %1 mm forms the image (Raynox Use Mode Auto)</source>
            <translation>die Tubuslinse mit %1 mm erzeugt das Bild (Raynox-Verwendung Auto)</translation>
        </message>
        <message>
            <source>no Raynox Lens is chosen</source>
            <translation>keine Raynox-Linse gewählt</translation>
        </message>
        <message>
            <source>outside 0 to 95: %1 is used</source>
            <translation>außerhalb von 0 bis 95: %1 wird verwendet</translation>
        </message>
        <message>
            <source>: F-stop is used</source>
            <translation>: Blende wird verwendet</translation>
        </message>
        <message>
            <source>: no step count</source>
            <translation>: keine Schrittzahl</translation>
        </message>
        <message>
            <source>Not used now: %1 (%2)</source>
            <translation>Derzeit nicht verwendet: %1 (%2)</translation>
        </message>
        <message>
            <source>; %1 (%2)</source>
            <translation>; %1 (%2)</translation>
        </message>
        <message>
            <source>empty</source>
            <translation>leer</translation>
        </message>
        <message>
            <source>at most 0</source>
            <translation>höchstens 0</translation>
        </message>
        <message>
            <source>used by a camera lens only</source>
            <translation>nur mit Kameraobjektiv verwendet</translation>
        </message>
        <message>
            <source>used by an objective only</source>
            <translation>nur mit Mikroskopobjektiv verwendet</translation>
        </message>
        <message>
            <source>not used by a finite objective, which needs no tube lens</source>
            <translation>von einem endlichen Objektiv nicht verwendet, es braucht keine Tubuslinse</translation>
        </message>
        <message>
            <source>used by a finite objective only</source>
            <translation>nur mit endlichem Objektiv verwendet</translation>
        </message>
        <message>
            <source>empty: %1 is used</source>
            <translation>leer: %1 wird verwendet</translation>
        </message>
        <message>
            <source>used only with a Close-up Lens (dpt) above 0</source>
            <translation>nur mit einer Nahlinse (dpt) über 0 verwendet</translation>
        </message>
        <message>
            <source>%1: %2 gives a finite objective no focal length (it needs a stated magnification above 0)</source>
            <translation>%1: %2 gibt einem endlichen Objektiv keine Brennweite (es braucht einen angegebenen Abbildungsmaßstab über 0)</translation>
        </message>
        <message>
            <source>the bellows is too short: the sensor is %1 mm behind the objective's shoulder, and the objective gives an image only beyond %2 mm (lengthen the bellows by more than %3 mm; magnification %4)</source>
            <translation>das Balgengerät ist zu kurz: der Sensor liegt %1 mm hinter der Anlagefläche des Objektivs, und das Objektiv bildet erst ab %2 mm ab (den Balgen um mehr als %3 mm verlängern; Abbildungsmaßstab %4)</translation>
        </message>
        <message>
            <source>Rail step: needs a depth of field; the Rail Increment (μm) is not used.</source>
            <translation>Schienenschritt: braucht eine Schärfentiefe; das Schienen-Inkrement (μm) wird nicht verwendet.</translation>
        </message>
        <message>
            <source>Stack time: needs a depth of field and an Object Scale (mm) above 0.</source>
            <translation>Stapeldauer: braucht eine Schärfentiefe und eine Objekttiefe (mm) über 0.</translation>
        </message>
        <message>
            <source>Rail step: %1 × %2 μm = %3 μm, overlap %4 %</source>
            <translation>Schienenschritt: %1 × %2 μm = %3 μm, Überlappung %4 %</translation>
        </message>
        <message>
            <source>, %1 steps, %2 exposures</source>
            <translation>, %1 Schritte, %2 Aufnahmen</translation>
        </message>
        <message>
            <source>Stack time: %1 (%2 exposures, %3 s each%4)</source>
            <translation>Stapeldauer: %1 (%2 Aufnahmen, je %3 s%4)</translation>
        </message>
        <message>
            <source>; travel not counted: no Rail Speed</source>
            <translation>; Fahrzeit nicht gezählt: keine Schienengeschwindigkeit</translation>
        </message>
        <message>
            <source>Grid: %1 × %2 tiles of %3 × %4 mm (%5 % overlap)</source>
            <translation>Raster: %1 × %2 Kacheln zu %3 × %4 mm (%5 % Überlappung)</translation>
        </message>
        <message>
            <source>, %1 stacks of %2 exposures, %3 exposures in all</source>
            <translation>, %1 Stapel zu %2 Aufnahmen, %3 Aufnahmen insgesamt</translation>
        </message>
        <message>
            <source> (more than a step plan's %1)</source>
            <translation> (mehr als ein Schrittplan fasst: %1)</translation>
        </message>
        <message>
            <source>, total time %1</source>
            <translation>, Gesamtdauer %1</translation>
        </message>
        <message>
            <source>Tile overlap %1 % is below %2 %: stitchers need enough common detail between neighbouring tiles.</source>
            <translation>Kachelüberlappung %1 % liegt unter %2 %: Stitching-Programme brauchen genug gemeinsame Details zwischen benachbarten Kacheln.</translation>
        </message>
        <message>
            <source>Tile overlap %1 % is above %2 %: the tiles repeat most of each other, which wastes shots.</source>
            <translation>Kachelüberlappung %1 % liegt über %2 %: die Kacheln wiederholen einander größtenteils, das verschwendet Aufnahmen.</translation>
        </message>
        <message>
            <source>; the stacks need a depth of field and an Object Scale (mm) above 0.</source>
            <translation>; die Stapel brauchen eine Schärfentiefe und eine Objekttiefe (mm) über 0.</translation>
        </message>
        <message>
            <source>the sensor diagonal is too large to compute (%1 is %2)</source>
            <translation>die Sensordiagonale ist zu groß zum Berechnen (%1 ist %2)</translation>
        </message>
        <message>
            <source>%1: the field of view, less the tile overlap, is too small to tile</source>
            <translation>%1: das Bildfeld abzüglich der Kachelüberlappung ist zu klein zum Kacheln</translation>
        </message>
        <message>
            <source>%1: more than 100 000 tiles along one side of the subject</source>
            <translation>%1: mehr als 100 000 Kacheln entlang einer Seite des Motivs</translation>
        </message>
        <message>
            <source>%1 is longer than the rail's %2 m (it follows from %3)</source>
            <translation>%1 ist länger als die %2 m der Schiene (es folgt aus %3)</translation>
        </message>
        <message>
            <source>the number of steps is too large to count (object scale / step size is %1)</source>
            <translation>die Zahl der Schritte ist zu groß zum Zählen (Objekttiefe / Schrittweite ist %1)</translation>
        </message>
        <message>
            <source>%1: the stack would run the rail further than its %2 m</source>
            <translation>%1: der Stapel würde die Schiene weiter fahren als ihre %2 m</translation>
        </message>
        <message>
            <source>The step (%1 μm) is finer than one rail increment (%2 μm)</source>
            <translation>Die Schrittweite (%1 μm) ist feiner als ein Schienen-Inkrement (%2 μm)</translation>
        </message>
        <message>
            <source>The step (%1 μm) cannot be counted in rail increments of %2 μm</source>
            <translation>Die Schrittweite (%1 μm) lässt sich nicht in Schienen-Inkrementen von %2 μm zählen</translation>
        </message>
        <message>
            <source>a close-up lens</source>
            <translation>eine Nahlinse</translation>
        </message>
        <message>
            <source>; the tube lens for it needs a stated magnification above 0</source>
            <translation>; die Tubuslinse dafür braucht einen angegebenen Abbildungsmaßstab über 0</translation>
        </message>
        <message>
            <source>Tube lens for the target field</source>
            <translation>Tubuslinse für das Ziel-Bildfeld</translation>
        </message>
        <message>
            <source>; the bellows for it needs a stated magnification above 0</source>
            <translation>; das Balgengerät dafür braucht einen angegebenen Abbildungsmaßstab über 0</translation>
        </message>
        <message>
            <source>Bellows for the target field</source>
            <translation>Balgengerät für das Ziel-Bildfeld</translation>
        </message>
        <message>
            <source>the bellows</source>
            <translation>das Balgengerät</translation>
        </message>
        <message>
            <source>; %1 %2 (now %3)</source>
            <translation>; %1 %2 (jetzt %3)</translation>
        </message>
        <message>
            <source>no subject</source>
            <translation>kein Motiv</translation>
        </message>
        <message>
            <source>infinity</source>
            <translation>unendlich</translation>
        </message>
        <message>
            <source>Distances (thin lens): the lens is focused at infinity</source>
            <translation>Abstände (dünne Linse): das Objektiv ist auf unendlich fokussiert</translation>
        </message>
        <message>
            <source>Distances (thin lens): subject %1 mm in front of the lens</source>
            <translation>Abstände (dünne Linse): Motiv %1 mm vor dem Objektiv</translation>
        </message>
        <message>
            <source> (%1 mm in front of the close-up lens)</source>
            <translation> (%1 mm vor der Nahlinse)</translation>
        </message>
        <message>
            <source>, sensor to subject %1 mm</source>
            <translation>, Sensor bis Motiv %1 mm</translation>
        </message>
        <message>
            <source>Range: %1× (lens at infinity) to %2× (closest focus); sensor to subject %3 to %4 mm</source>
            <translation>Bereich: %1× (Objektiv auf unendlich) bis %2× (Naheinstellgrenze); Sensor bis Motiv %3 bis %4 mm</translation>
        </message>
        <message>
            <source>Working distance: %1 mm from the objective's front to the subject</source>
            <translation>Arbeitsabstand: %1 mm von der Objektivfront bis zum Motiv</translation>
        </message>
        <message>
            <source>Working distance (thin lens): at this bellows the subject sits at its parfocal distance</source>
            <translation>Arbeitsabstand (dünne Linse): bei diesem Balgenauszug liegt das Motiv im Abgleichabstand</translation>
        </message>
        <message>
            <source>Working distance (thin lens): at this bellows the subject sits %1 mm nearer the objective than at its parfocal distance</source>
            <translation>Arbeitsabstand (dünne Linse): bei diesem Balgenauszug liegt das Motiv %1 mm näher am Objektiv als im Abgleichabstand</translation>
        </message>
        <message>
            <source>Working distance (thin lens): at this bellows the subject sits %1 mm farther from the objective than at its parfocal distance</source>
            <translation>Arbeitsabstand (dünne Linse): bei diesem Balgenauszug liegt das Motiv %1 mm weiter vom Objektiv als im Abgleichabstand</translation>
        </message>
        <message>
            <source>: %1 mm from its front (%2 mm at the design image distance)</source>
            <translation>: %1 mm von seiner Front (%2 mm bei der vorgesehenen Bildweite)</translation>
        </message>
        <message>
            <source>Magnification for the target field</source>
            <translation>Abbildungsmaßstab für das Ziel-Bildfeld</translation>
        </message>
        <message>
            <source>; the sensor width must be above 0</source>
            <translation>; die Sensorbreite muss über 0 liegen</translation>
        </message>
        <message>
            <source>Distances (thin lens): no subject in front of the lens is sharp.</source>
            <translation>Abstände (dünne Linse): kein Motiv vor dem Objektiv ist scharf.</translation>
        </message>
        <message>
            <source>Subject distance</source>
            <translation>Motivabstand</translation>
        </message>
        <message>
            <source>Sensor to subject</source>
            <translation>Sensor bis Motiv</translation>
        </message>
        <message>
            <source>Range's sensor to subject</source>
            <translation>Sensor bis Motiv im Bereich</translation>
        </message>
        <message>
            <source>Range of magnification</source>
            <translation>Bereich des Abbildungsmaßstabs</translation>
        </message>
        <message>
            <source>Target field width %1 mm: %2 on the sensor (sensor width ÷ target)</source>
            <translation>Ziel-Bildfeldbreite %1 mm: %2 auf dem Sensor (Sensorbreite ÷ Ziel)</translation>
        </message>
        <message>
            <source>Subject shift</source>
            <translation>Verschiebung des Motivs</translation>
        </message>
        <message>
            <source>; %1 cannot reach it: it would be %2</source>
            <translation>; %1 erreicht es nicht: es wäre %2</translation>
        </message>
        <message>
            <source>; %1 before the %2× teleconverter</source>
            <translation>; %1 vor dem Telekonverter %2×</translation>
        </message>
        <message>
            <source>; close-up lens %1 dpt instead of %2 dpt</source>
            <translation>; Nahlinse %1 dpt statt %2 dpt</translation>
        </message>
        <message>
            <source>; tube lens %1 mm (now %2 mm)</source>
            <translation>; Tubuslinse %1 mm (jetzt %2 mm)</translation>
        </message>
        <message>
            <source>; tube lens %1 mm</source>
            <translation>; Tubuslinse %1 mm</translation>
        </message>
        <message>
            <source>; nearest close-up lens as tube lens: %1 (%2 mm, %3)</source>
            <translation>; nächstliegende Nahlinse als Tubuslinse: %1 (%2 mm, %3)</translation>
        </message>
        <message>
            <source>; the change needs a Focal Length (mm) above 0</source>
            <translation>; die Änderung braucht eine Brennweite (mm) über 0</translation>
        </message>
        <message>
            <source>Extension for the target field</source>
            <translation>Auszug für das Ziel-Bildfeld</translation>
        </message>
        <message>
            <source>extension</source>
            <translation>der Auszug</translation>
        </message>
        <message>
            <source>; extension in all %1 mm (now %2 mm)</source>
            <translation>; Auszug insgesamt %1 mm (jetzt %2 mm)</translation>
        </message>
        <message>
            <source>; no close-up lens reaches it at this spacing</source>
            <translation>; bei diesem Abstand erreicht es keine Nahlinse</translation>
        </message>
        <message>
            <source>Close-up lens for the target field</source>
            <translation>Nahlinse für das Ziel-Bildfeld</translation>
        </message>
        <message>
            <source>The aperture chart needs a magnification above 0.</source>
            <translation>Das Blendendiagramm braucht einen Abbildungsmaßstab über 0.</translation>
        </message>
        <message>
            <source>The aperture chart needs a circle of confusion above 0 (CoC factor and pixel size).</source>
            <translation>Das Blendendiagramm braucht einen Zerstreuungskreis über 0 (Zerstreuungskreis-Faktor und Pixelgröße).</translation>
        </message>
        <message>
            <source>The aperture chart has no depth of field to draw for these inputs.</source>
            <translation>Das Blendendiagramm hat für diese Eingaben keine Schärfentiefe zu zeichnen.</translation>
        </message>
        <message>
            <source>Balanced aperture %1: </source>
            <translation>Ausgewogene Blende %1: </translation>
        </message>
        <message>
            <source>each term %1, sum %2</source>
            <translation>je Anteil %1, Summe %2</translation>
        </message>
        <message>
            <source>Depth of field by aperture</source>
            <translation>Schärfentiefe nach Blende</translation>
        </message>
        <message>
            <source>Wave part (diffraction)</source>
            <translation>Wellenoptischer Anteil (Beugung)</translation>
        </message>
        <message>
            <source>Geometric part (circle of confusion): the “Depth of Field (mm)” row</source>
            <translation>Geometrischer Anteil (Zerstreuungskreis): die Zeile „Schärfentiefe (mm)“</translation>
        </message>
        <message>
            <source>Geometric part (circle of confusion)</source>
            <translation>Geometrischer Anteil (Zerstreuungskreis)</translation>
        </message>
        <message>
            <source>Sum of the two parts</source>
            <translation>Summe der beiden Anteile</translation>
        </message>
        <message>
            <source>Sum: the “Depth of Field (mm)” row</source>
            <translation>Summe: die Zeile „Schärfentiefe (mm)“</translation>
        </message>
        <message>
            <source>Depth of field (mm)</source>
            <translation>Schärfentiefe (mm)</translation>
        </message>
        <message>
            <source>balanced</source>
            <translation>ausgewogen</translation>
        </message>
        <message>
            <source>Airy disc by aperture</source>
            <translation>Airy-Scheibchen nach Blende</translation>
        </message>
        <message>
            <source>The Airy disc in pixels needs a Pixel Size (μm) above 0.</source>
            <translation>Das Airy-Scheibchen in Pixeln braucht eine Pixelgröße (μm) über 0.</translation>
        </message>
        <message>
            <source>Airy disc at the sensor, in pixels</source>
            <translation>Airy-Scheibchen auf dem Sensor, in Pixeln</translation>
        </message>
        <message>
            <source>Circle of confusion: %1 px (the CoC factor)</source>
            <translation>Zerstreuungskreis: %1 px (der Zerstreuungskreis-Faktor)</translation>
        </message>
        <message>
            <source>your setting</source>
            <translation>Ihrer Einstellung</translation>
        </message>
        <message>
            <source>Airy disc at %1 %2: %3 px</source>
            <translation>Airy-Scheibchen bei %1 %2: %3 px</translation>
        </message>
        <message>
            <source>; at %1 %2: %3 px</source>
            <translation>; bei %1 %2: %3 px</translation>
        </message>
        <message>
            <source>Marks as above</source>
            <translation>Markierungen wie oben</translation>
        </message>
        <message>
            <source>Airy disc (px)</source>
            <translation>Airy-Scheibchen (px)</translation>
        </message>
        <message>
            <source>The stack, to scale</source>
            <translation>Der Stapel, maßstäblich</translation>
        </message>
        <message>
            <source>%1 shots, %2 mm apart</source>
            <translation>%1 Aufnahmen, %2 mm Abstand</translation>
        </message>
        <message>
            <source>each sharp over %1 mm</source>
            <translation>jede scharf über %1 mm</translation>
        </message>
        <message>
            <source> (“%1” depth of field)</source>
            <translation> (Schärfentiefe „%1“)</translation>
        </message>
        <message>
            <source>subject %1 mm deep (Object Scale)</source>
            <translation>Motiv %1 mm tief (Objekttiefe)</translation>
        </message>
        <message>
            <source>%1 shots between shot %2 and shot %3 are not drawn</source>
            <translation>%1 Aufnahmen zwischen Aufnahme %2 und Aufnahme %3 sind nicht gezeichnet</translation>
        </message>
        <message>
            <source>Depth along the rail (mm)</source>
            <translation>Tiefe entlang der Schiene (mm)</translation>
        </message>
        <message>
            <source>subject</source>
            <translation>Motiv</translation>
        </message>
        <message>
            <source>last shot, %1</source>
            <translation>letzte Aufnahme, %1</translation>
        </message>
        <message>
            <source>first shot</source>
            <translation>erste Aufnahme</translation>
        </message>
        <message>
            <source>shots not drawn</source>
            <translation>Aufnahmen nicht gezeichnet</translation>
        </message>
        <message>
            <source>The grid of stacks, to scale</source>
            <translation>Das Raster der Stapel, maßstäblich</translation>
        </message>
        <message>
            <source>%1 × %2 tiles on %3 and %4, %5 stacks of %6 shots, %7 % overlap</source>
            <translation>%1 × %2 Kacheln auf %3 und %4, %5 Stapel zu %6 Aufnahmen, %7 % Überlappung</translation>
        </message>
        <message>
            <source>%1 tiles, not drawn one by one</source>
            <translation>%1 Kacheln, nicht einzeln gezeichnet</translation>
        </message>
        <message>
            <source>F-number N set on the lens (log scale); effective aperture %1 × N</source>
            <translation>Blendenzahl N am Objektiv (logarithmisch); effektive Blende %1 × N</translation>
        </message>
        <message>
            <source>%1 at a physical magnification of %2×, as last calculated</source>
            <translation>%1 bei einem Abbildungsmaßstab von %2×, wie zuletzt berechnet</translation>
        </message>
        <message>
            <source>%1 at a physical magnification of %2× in %3 light, as last calculated</source>
            <translation>%1 bei einem Abbildungsmaßstab von %2× in Licht von %3, wie zuletzt berechnet</translation>
        </message>
        <message>
            <source>F-number N set on the lens (log scale); effective aperture N × (1 + %1)</source>
            <translation>Blendenzahl N am Objektiv (logarithmisch); effektive Blende N × (1 + %1)</translation>
        </message>
        <message>
            <source>Numerical aperture NA of the objective (log scale)</source>
            <translation>Numerische Apertur NA des Objektivs (logarithmisch)</translation>
        </message>
        <message>
            <source>Your setting %1: </source>
            <translation>Ihre Einstellung %1: </translation>
        </message>
        <message>
            <source>off the chart</source>
            <translation>außerhalb des Diagramms</translation>
        </message>
        <message>
            <source>wave %1 + geometric %2 = %3</source>
            <translation>Wellenoptik %1 + geometrisch %2 = %3</translation>
        </message>
        <message>
            <source>no wave-optics split</source>
            <translation>keine wellenoptische Aufteilung</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Diagramm</translation>
        </message>
        <message>
            <source>Ocravel Chart</source>
            <translation>Ocravel-Diagramm</translation>
        </message>
        <message>
            <source>Save Image…</source>
            <translation>Bild speichern…</translation>
        </message>
        <message>
            <source>&amp;Save Image…</source>
            <translation>Bild &amp;speichern…</translation>
        </message>
        <message>
            <source>Press Calculate in the main window to draw the chart.</source>
            <translation>Im Hauptfenster Berechnen drücken, um das Diagramm zu zeichnen.</translation>
        </message>
        <message>
            <source>This chart is from earlier inputs: press Calculate to update it.</source>
            <translation>Dieses Diagramm stammt von früheren Eingaben: Berechnen drücken, um es zu aktualisieren.</translation>
        </message>
        <message>
            <source>PNG images (*.png)</source>
            <translation>PNG-Bilder (*.png)</translation>
        </message>
        <message>
            <source>SVG images (*.svg)</source>
            <translation>SVG-Bilder (*.svg)</translation>
        </message>
        <message>
            <source>The stack needs a depth of field and an Object Scale (mm) above 0.</source>
            <translation>Der Stapel braucht eine Schärfentiefe und eine Objekttiefe (mm) über 0.</translation>
        </message>
        <message>
            <source>The stack cannot be drawn: its step is not a finite number or it is too long to place.</source>
            <translation>Der Stapel lässt sich nicht zeichnen: seine Schrittweite ist keine endliche Zahl oder zu lang zum Platzieren.</translation>
        </message>
        <message>
            <source>Camera Lens</source>
            <translation>Kameraobjektiv</translation>
        </message>
        <message>
            <source>Microscope Objective (Infinity)</source>
            <translation>Mikroskopobjektiv (unendlich)</translation>
        </message>
        <message>
            <source>Microscope Objective (Finite)</source>
            <translation>Mikroskopobjektiv (endlich)</translation>
        </message>
        <message>
            <source>DCR-150</source>
            <translation>DCR-150</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>DCR-250</source>
            <translation>DCR-250</translation>
        </message>
        <message>
            <source>As Relay/Corrector</source>
            <translation>Als Relais/Korrektor</translation>
        </message>
        <message>
            <source>As Tube Lens</source>
            <translation>Als Tubuslinse</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Canon EF</source>
            <translation>Canon EF</translation>
        </message>
        <message>
            <source>Micro Four Thirds</source>
            <translation>Micro Four Thirds</translation>
        </message>
        <message>
            <source>Nikon F</source>
            <translation>Nikon F</translation>
        </message>
        <message>
            <source>Sony E</source>
            <translation>Sony E</translation>
        </message>
        <message>
            <source>Canon RF</source>
            <translation>Canon RF</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Fujifilm X</source>
            <translation>Fujifilm X</translation>
        </message>
        <message>
            <source>Nikon Z</source>
            <translation>Nikon Z</translation>
        </message>
        <message>
            <source>Canon EF-M</source>
            <translation>Canon EF-M</translation>
        </message>
        <message>
            <source>Fujifilm G</source>
            <translation>Fujifilm G</translation>
        </message>
        <message>
            <source>L-Mount</source>
            <translation>L-Mount</translation>
        </message>
        <message>
            <source>Pentax K</source>
            <translation>Pentax K</translation>
        </message>
        <message>
            <source>C-Mount</source>
            <translation>C-Mount</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reversed</source>
            <translation>Retrostellung</translation>
        </message>
        <message>
            <source>Geometric</source>
            <translation>Geometrisch</translation>
        </message>
        <message>
            <source>Wave + Geometric</source>
            <translation>Wellenoptik + geometrisch</translation>
        </message>
        <message>
            <source>GRBL</source>
            <translation>GRBL</translation>
        </message>
        <message>
            <source>Marlin</source>
            <translation>Marlin</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <translation>Z</translation>
        </message>
        <message>
            <source>A</source>
            <translation>A</translation>
        </message>
        <message>
            <source>Bayer</source>
            <translation>Bayer</translation>
        </message>
        <message>
            <source>Monochrome</source>
            <translation>Monochrom</translation>
        </message>
        <message>
            <source>Near End</source>
            <translation>Nahes Ende</translation>
        </message>
        <message>
            <source>Centred</source>
            <translation>Mittig</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Backward</source>
            <translation>Rückwärts</translation>
        </message>
        <message>
            <source>Lens Type</source>
            <translation>Objektivart</translation>
        </message>
        <message>
            <source>Object Magnification (i.e. 10:1)</source>
            <translation>Abbildungsmaßstab (z. B. 10:1)</translation>
        </message>
        <message>
            <source>Focal Length (mm)</source>
            <translation>Brennweite (mm)</translation>
        </message>
        <message>
            <source>Extension Distance (mm)</source>
            <translation>Auszug (mm)</translation>
        </message>
        <message>
            <source>F-stop</source>
            <translation>Blende</translation>
        </message>
        <message>
            <source>Numerical Aperture (NA)</source>
            <translation>Numerische Apertur (NA)</translation>
        </message>
        <message>
            <source>Tube Lens Focal Length (mm)</source>
            <translation>Brennweite der Tubuslinse (mm)</translation>
        </message>
        <message>
            <source>Raynox Lens</source>
            <translation>Raynox-Linse</translation>
        </message>
        <message>
            <source>Raynox Use Mode</source>
            <translation>Raynox-Verwendung</translation>
        </message>
        <message>
            <source>Camera Mount</source>
            <translation>Kamera-Bajonett</translation>
        </message>
        <message>
            <source>Mount Register (mm)</source>
            <translation>Auflagemaß (mm)</translation>
        </message>
        <message>
            <source>Sensor Width (mm)</source>
            <translation>Sensorbreite (mm)</translation>
        </message>
        <message>
            <source>Sensor Height (mm)</source>
            <translation>Sensorhöhe (mm)</translation>
        </message>
        <message>
            <source>Crop Factor</source>
            <translation>Crop-Faktor</translation>
        </message>
        <message>
            <source>Pixel Size (μm)</source>
            <translation>Pixelgröße (μm)</translation>
        </message>
        <message>
            <source>CoC Factor (× pixel) (optional)</source>
            <translation>Zerstreuungskreis (× Pixel) (optional)</translation>
        </message>
        <message>
            <source>Resolution Width (px)</source>
            <translation>Auflösung Breite (px)</translation>
        </message>
        <message>
            <source>Resolution Height (px)</source>
            <translation>Auflösung Höhe (px)</translation>
        </message>
        <message>
            <source>Working Distance (mm)</source>
            <translation>Arbeitsabstand (mm)</translation>
        </message>
        <message>
            <source>Step Overlap (%)</source>
            <translation>Schrittüberlappung (%)</translation>
        </message>
        <message>
            <source>Rail F-stop</source>
            <translation>Schienen-Blende</translation>
        </message>
        <message>
            <source>Object Scale (mm)</source>
            <translation>Objekttiefe (mm)</translation>
        </message>
        <message>
            <source>Design Tube Lens (mm)</source>
            <translation>Tubuslänge der Auslegung (mm)</translation>
        </message>
        <message>
            <source>Field Number (mm)</source>
            <translation>Sehfeldzahl (mm)</translation>
        </message>
        <message>
            <source>Close-up Lens (dpt)</source>
            <translation>Nahlinse (dpt)</translation>
        </message>
        <message>
            <source>Teleconverter (×)</source>
            <translation>Telekonverter (×)</translation>
        </message>
        <message>
            <source>Pupil Magnification</source>
            <translation>Pupillenmaßstab</translation>
        </message>
        <message>
            <source>Lens Orientation</source>
            <translation>Objektivausrichtung</translation>
        </message>
        <message>
            <source>Depth of Field Model</source>
            <translation>Schärfentiefe-Modell</translation>
        </message>
        <message>
            <source>Rail Increment (μm)</source>
            <translation>Schienen-Inkrement (μm)</translation>
        </message>
        <message>
            <source>Backlash (mm)</source>
            <translation>Umkehrspiel (mm)</translation>
        </message>
        <message>
            <source>Rail Speed (mm/s)</source>
            <translation>Schienengeschwindigkeit (mm/s)</translation>
        </message>
        <message>
            <source>Settle Time (s)</source>
            <translation>Beruhigungszeit (s)</translation>
        </message>
        <message>
            <source>Exposure Time (s)</source>
            <translation>Belichtungszeit (s)</translation>
        </message>
        <message>
            <source>Shot Interval (s)</source>
            <translation>Aufnahmeabstand (s)</translation>
        </message>
        <message>
            <source>G-code Dialect</source>
            <translation>G-Code-Dialekt</translation>
        </message>
        <message>
            <source>Rail Axis</source>
            <translation>Schienenachse</translation>
        </message>
        <message>
            <source>Shutter On G-code</source>
            <translation>G-Code Auslöser an</translation>
        </message>
        <message>
            <source>Shutter Off G-code</source>
            <translation>G-Code Auslöser aus</translation>
        </message>
        <message>
            <source>Objective Image Distance (mm)</source>
            <translation>Bildweite des Objektivs (mm)</translation>
        </message>
        <message>
            <source>Parfocal Distance (mm)</source>
            <translation>Abgleichlänge (mm)</translation>
        </message>
        <message>
            <source>Immersion Index (n)</source>
            <translation>Immersions-Brechzahl (n)</translation>
        </message>
        <message>
            <source>Target Field Width (mm)</source>
            <translation>Ziel-Bildfeldbreite (mm)</translation>
        </message>
        <message>
            <source>Target Tolerance (%)</source>
            <translation>Ziel-Toleranz (%)</translation>
        </message>
        <message>
            <source>Close-up Lens Spacing (mm)</source>
            <translation>Abstand der Nahlinse (mm)</translation>
        </message>
        <message>
            <source>Lens Max Magnification</source>
            <translation>Max. Maßstab des Objektivs</translation>
        </message>
        <message>
            <source>Wavelength (nm)</source>
            <translation>Wellenlänge (nm)</translation>
        </message>
        <message>
            <source>Sensor Colour</source>
            <translation>Sensorfarbe</translation>
        </message>
        <message>
            <source>Subject Width (mm)</source>
            <translation>Motivbreite (mm)</translation>
        </message>
        <message>
            <source>Subject Height (mm)</source>
            <translation>Motivhöhe (mm)</translation>
        </message>
        <message>
            <source>Tile Overlap (%)</source>
            <translation>Kachelüberlappung (%)</translation>
        </message>
        <message>
            <source>Stack Start</source>
            <translation>Stapelbeginn</translation>
        </message>
        <message>
            <source>Rail Direction</source>
            <translation>Schienenrichtung</translation>
        </message>
        <message>
            <source>The sensor's crop factor against full frame (1 for full frame, 1.5 or 1.6 for APS-C, 2 for Micro Four Thirds). Only Effective Magnification uses it.</source>
            <translation>Der Crop-Faktor des Sensors gegenüber Kleinbild (1 bei Kleinbild, 1.5 oder 1.6 bei APS-C, 2 bei Micro Four Thirds). Nur der effektive Abbildungsmaßstab verwendet ihn.</translation>
        </message>
        <message>
            <source>The width of one sensor pixel in μm (typically 3 to 6). It gives the object pixel size and, with the CoC factor, the circle of confusion and so the depth of field.</source>
            <translation>Die Breite eines Sensorpixels in μm (meist 3 bis 6). Sie ergibt die objektseitige Pixelgröße und mit dem Zerstreuungskreis-Faktor den Zerstreuungskreis und damit die Schärfentiefe.</translation>
        </message>
        <message>
            <source>How many pixels wide a blur spot may be and still look sharp: the circle of confusion is this factor times the pixel size. 2 is usual, 1 is strict. The geometric part of the depth of field grows with it.</source>
            <translation>Wie viele Pixel breit ein Unschärfefleck sein darf und noch scharf wirkt: der Zerstreuungskreis ist dieser Faktor mal die Pixelgröße. 2 ist üblich, 1 ist streng. Der geometrische Anteil der Schärfentiefe wächst mit ihm.</translation>
        </message>
        <message>
            <source>The image width in pixels (6000 on a 24-megapixel APS-C body). Shown as Pixel Coverage Width; it changes no other result.</source>
            <translation>Die Bildbreite in Pixeln (6000 bei einer APS-C-Kamera mit 24 Megapixeln). Als Pixelabdeckung Breite angezeigt; sie ändert kein anderes Ergebnis.</translation>
        </message>
        <message>
            <source>The image height in pixels (4000 on a 24-megapixel APS-C body). Shown as Pixel Coverage Height; it changes no other result.</source>
            <translation>Die Bildhöhe in Pixeln (4000 bei einer APS-C-Kamera mit 24 Megapixeln). Als Pixelabdeckung Höhe angezeigt; sie ändert kein anderes Ergebnis.</translation>
        </message>
        <message>
            <source>Optional: the distance in mm from the front of the lens to the subject (33.5 on a long-working-distance 10× objective). Shown in the results and, for an objective, in the advice (moved by a finite objective's bellows); it changes no other result.</source>
            <translation>Optional: der Abstand in mm von der Objektivfront bis zum Motiv (33.5 bei einem 10×-Objektiv mit langem Arbeitsabstand). In den Ergebnissen und bei einem Objektiv in den Hinweisen angezeigt (vom Balgen eines endlichen Objektivs verschoben); er ändert kein anderes Ergebnis.</translation>
        </message>
        <message>
            <source>How much consecutive slices of the stack overlap, in percent of the depth of field (typically 20 to 50; kept within 0 to 95). The step is the depth of field × (1 − overlap).</source>
            <translation>Wie stark sich aufeinanderfolgende Schichten des Stapels überlappen, in Prozent der Schärfentiefe (meist 20 bis 50; auf 0 bis 95 begrenzt). Die Schrittweite ist die Schärfentiefe × (1 − Überlappung).</translation>
        </message>
        <message>
            <source>Optional: the f-number the stack is shot at, when it is not the F-stop (camera lens only, typically 2.8 to 11). Above 0 it replaces F-stop in the depth of field; once you type your own, an F-stop typed later leaves it as it is.</source>
            <translation>Optional: die Blendenzahl, mit der der Stapel aufgenommen wird, wenn sie nicht die Blende ist (nur Kameraobjektiv, meist 2.8 bis 11). Über 0 ersetzt sie die Blende in der Schärfentiefe; sobald Sie eine eigene eingeben, lässt eine später eingegebene Blende sie unverändert.</translation>
        </message>
        <message>
            <source>The depth of the subject to cover, in mm (3 for an insect's head). Divided by the step it gives the number of steps.</source>
            <translation>Die Tiefe des Motivs, die abgedeckt werden soll, in mm (3 für einen Insektenkopf). Geteilt durch die Schrittweite ergibt sie die Zahl der Schritte.</translation>
        </message>
        <message>
            <source>The summed power of the close-up lenses in front of the camera lens, in dioptres: a DCR-250 is +8, a DCR-150 +4.8; a prime reversed on the front counts as 1000 ÷ its focal length (a 50 mm: +20). It adds magnification and costs no light. Empty: none.</source>
            <translation>Die Summe der Brechkräfte der Nahlinsen vor dem Kameraobjektiv, in Dioptrien: eine DCR-250 hat +8, eine DCR-150 +4.8; eine vorn in Retrostellung angesetzte Festbrennweite zählt 1000 ÷ ihre Brennweite (ein 50 mm: +20). Sie erhöht den Abbildungsmaßstab und kostet kein Licht. Leer: keine.</translation>
        </message>
        <message>
            <source>The teleconverter between the lens and the body: 1.4, 2, or a focal reducer's 0.71. It multiplies the magnification and the aperture at the sensor. Empty: none.</source>
            <translation>Der Telekonverter zwischen Objektiv und Kamera: 1.4, 2 oder der Wert 0.71 eines Focal Reducers. Er multipliziert den Abbildungsmaßstab und die Blende am Sensor. Leer: keiner.</translation>
        </message>
        <message>
            <source>The exit pupil's diameter over the entrance pupil's: near 1 for symmetric designs, below 1 for telephoto-type macro lenses, above 1 for retrofocus wide-angles. To measure it, set a small aperture, look into the front and into the back of the lens from a distance and compare the two pupils' diameters. Empty: 1.</source>
            <translation>Der Durchmesser der Austrittspupille geteilt durch den der Eintrittspupille: nahe 1 bei symmetrischen Konstruktionen, unter 1 bei Makroobjektiven in Telebauweise, über 1 bei Retrofokus-Weitwinkeln. Zum Messen eine kleine Blende einstellen, aus Abstand von vorn und von hinten ins Objektiv blicken und die Durchmesser der beiden Pupillen vergleichen. Leer: 1.</translation>
        </message>
        <message>
            <source>"Reversed": the lens is mounted front to back (on a reversing ring or bellows); its pupils swap roles, which changes the aperture at the sensor.</source>
            <translation>„Retrostellung“: das Objektiv ist verkehrt herum angesetzt (an einem Umkehrring oder Balgengerät); seine Pupillen tauschen die Rollen, was die Blende am Sensor ändert.</translation>
        </message>
        <message>
            <source>"Geometric": the depth within which blur stays below the circle of confusion. "Wave + Geometric": adds the wave-optics depth (λ ÷ NA²) at the lens's object-side NA, as for an objective; deeper at high magnification.</source>
            <translation>„Geometrisch“: die Tiefe, in der die Unschärfe unter dem Zerstreuungskreis bleibt. „Wellenoptik + geometrisch“: fügt die wellenoptische Schärfentiefe (λ ÷ NA²) bei der objektseitigen NA des Objektivs hinzu, wie bei einem Mikroskopobjektiv; tiefer bei hohem Abbildungsmaßstab.</translation>
        </message>
        <message>
            <source>Optional: the smallest move of the rail, a motor step or microstep times the lead of its screw, in μm (2 mm lead, 200 steps, 8 microsteps: 1.25). The step is rounded down to whole increments, so the overlap only grows.</source>
            <translation>Optional: die kleinste Bewegung der Schiene, ein Motorschritt oder Mikroschritt mal die Steigung ihrer Spindel, in μm (2 mm Steigung, 200 Schritte, 8 Mikroschritte: 1.25). Die Schrittweite wird auf ganze Inkremente abgerundet, die Überlappung wächst also nur.</translation>
        </message>
        <message>
            <source>Optional: the play of the screw, in mm (0.02 to 0.1 is usual). The G-code first backs off by it and comes forwards, so that every shot is approached from the same side.</source>
            <translation>Optional: das Spiel der Spindel in mm (0.02 bis 0.1 ist üblich). Der G-Code fährt zuerst um diesen Wert zurück und dann vor, sodass jede Aufnahme von derselben Seite angefahren wird.</translation>
        </message>
        <message>
            <source>Optional: how fast the rail moves, in mm/s; the G-code's feed (× 60 per minute) and the travel in the stack time. Empty: the controller's rapid rate, and travel is not timed.</source>
            <translation>Optional: wie schnell die Schiene fährt, in mm/s; der Vorschub des G-Codes (× 60 pro Minute) und die Fahrzeit in der Stapeldauer. Leer: die Eilgeschwindigkeit der Steuerung, die Fahrzeit wird nicht gezählt.</translation>
        </message>
        <message>
            <source>Optional: the wait after each move before the shutter opens, in s, so that the rail stops ringing (0.5 to 2 is usual).</source>
            <translation>Optional: die Wartezeit nach jeder Bewegung, bevor der Verschluss öffnet, in s, damit die Schiene ausschwingt (0.5 bis 2 ist üblich).</translation>
        </message>
        <message>
            <source>Optional: how long the shutter stays open, in s: the G-code holds the shutter line that long (0.2 s when empty, a pulse a camera release takes).</source>
            <translation>Optional: wie lange der Verschluss offen bleibt, in s: der G-Code hält die Auslöserzeile so lange (0.2 s wenn leer, ein Impuls, wie ihn ein Kameraauslöser braucht).</translation>
        </message>
        <message>
            <source>Optional: the wait after each shot before the next move, in s: flash recycle, card write.</source>
            <translation>Optional: die Wartezeit nach jeder Aufnahme vor der nächsten Bewegung, in s: Blitz laden, Karte schreiben.</translation>
        </message>
        <message>
            <source>The controller's firmware: GRBL takes dwells in seconds, Marlin in milliseconds after M400. A pick swaps the shutter lines while they hold the other's codes.</source>
            <translation>Die Firmware der Steuerung: GRBL nimmt Wartezeiten in Sekunden, Marlin in Millisekunden nach M400. Die Wahl tauscht die Auslöserzeilen, solange sie die Codes des anderen enthalten.</translation>
        </message>
        <message>
            <source>The controller's axis the rail is wired to.</source>
            <translation>Die Achse der Steuerung, an der die Schiene angeschlossen ist.</translation>
        </message>
        <message>
            <source>The G-code line that fires the camera. GRBL: M8 switches the coolant output, the usual relay for a camera release; Marlin: M240 triggers the camera. One M-code with its parameters, at most 60 characters: no move, no program end.</source>
            <translation>Die G-Code-Zeile, die die Kamera auslöst. GRBL: M8 schaltet den Kühlmittelausgang, das übliche Relais für einen Kameraauslöser; Marlin: M240 löst die Kamera aus. Ein M-Code mit seinen Parametern, höchstens 60 Zeichen: keine Bewegung, kein Programmende.</translation>
        </message>
        <message>
            <source>The G-code line that releases the shutter after the exposure; empty for none (Marlin's M240 needs none).</source>
            <translation>Die G-Code-Zeile, die den Auslöser nach der Belichtung freigibt; leer für keine (Marlins M240 braucht keine).</translation>
        </message>
        <message>
            <source>"Forward": the rail moves towards positive positions on its axis through the stack. "Backward": every move of the rail's axis, the backlash approach and the return included, is mirrored, for a rail mounted the other way round.</source>
            <translation>„Vorwärts“: die Schiene fährt durch den Stapel zu positiven Positionen auf ihrer Achse. „Rückwärts“: jede Bewegung auf der Achse der Schiene, samt Umkehrspiel-Anfahrt und Rückfahrt, wird gespiegelt, für eine andersherum montierte Schiene.</translation>
        </message>
        <message>
            <source>"Near End": the stack starts where the rail stands and moves forwards. "Centred": the rail stands on the focus plane and the stack spans the object scale around it, an odd number of shots (one more when the count is even) so that the middle one sits on it; positions are measured from there.</source>
            <translation>„Nahes Ende“: der Stapel beginnt, wo die Schiene steht, und fährt vorwärts. „Mittig“: die Schiene steht in der Fokusebene, und der Stapel umfasst die Objekttiefe um sie herum, mit ungerader Zahl von Aufnahmen (eine mehr, wenn die Zahl gerade ist), damit die mittlere auf ihr liegt; die Positionen werden von dort gemessen.</translation>
        </message>
        <message>
            <source>Optional: how wide the subject is, in mm, when it is wider than the field. The G-code then shoots a grid of stacks on the two axes beside the rail's (X and Y for a Z or A rail), for stitching afterwards. Width alone: one row of tiles.</source>
            <translation>Optional: wie breit das Motiv ist, in mm, wenn es breiter als das Bildfeld ist. Der G-Code nimmt dann ein Raster von Stapeln auf den beiden Achsen neben der der Schiene auf (X und Y bei einer Z- oder A-Schiene), zum späteren Stitchen. Nur Breite: eine Reihe Kacheln.</translation>
        </message>
        <message>
            <source>Optional: how tall the subject is, in mm, along the field's height. Height alone: one column of tiles.</source>
            <translation>Optional: wie hoch das Motiv ist, in mm, entlang der Bildfeldhöhe. Nur Höhe: eine Spalte Kacheln.</translation>
        </message>
        <message>
            <source>How much of the field neighbouring tiles share, in %, for the stitcher to match them: 20 to 30 is usual; below 10 or above 60 the advice says so. Empty: 20.</source>
            <translation>Wie viel des Bildfelds benachbarte Kacheln gemeinsam haben, in %, damit das Stitching-Programm sie zusammenfügen kann: 20 bis 30 ist üblich; unter 10 oder über 60 weisen die Hinweise darauf hin. Leer: 20.</translation>
        </message>
        <message>
            <source>Where a finite objective's stated magnification holds, measured from its shoulder. DIN/JIS 160 mm objectives image 150 mm behind the shoulder at a 45 mm parfocal distance (195 mm object to image); for the 170 mm (Leitz) and 210 mm standards use only the image distance a maker's page gives.</source>
            <translation>Wo der angegebene Abbildungsmaßstab eines endlichen Objektivs gilt, gemessen ab seiner Anlagefläche. DIN/JIS-Objektive für 160 mm bilden 150 mm hinter der Anlagefläche bei 45 mm Abgleichlänge ab (195 mm Objekt bis Bild); für die Standards 170 mm (Leitz) und 210 mm nur die Bildweite verwenden, die ein Hersteller angibt.</translation>
        </message>
        <message>
            <source>A finite objective's distance from the object to its shoulder: 45 mm for DIN/JIS objectives. With the image distance it gives the objective's focal length.</source>
            <translation>Der Abstand eines endlichen Objektivs vom Objekt bis zu seiner Anlagefläche: 45 mm bei DIN/JIS-Objektiven. Mit der Bildweite ergibt er die Brennweite des Objektivs.</translation>
        </message>
        <message>
            <source>The refractive index of the medium between the objective and the subject: empty for air (1.000), water 1.333, glycerol 1.47, immersion oil 1.518. The NA may reach it, and the depth of field grows with it.</source>
            <translation>Die Brechzahl des Mediums zwischen Objektiv und Motiv: leer für Luft (1.000), Wasser 1.333, Glycerin 1.47, Immersionsöl 1.518. Die NA kann sie erreichen, und die Schärfentiefe wächst mit ihr.</translation>
        </message>
        <message>
            <source>The rig: a camera lens, on extension tubes or bellows if you like, or an infinity-corrected microscope objective imaged by a tube lens or a Raynox, or a finite (160 mm) objective on bellows. A pick loads the rig's presets and enables its inputs, so pick the rig first.</source>
            <translation>Der Aufbau: ein Kameraobjektiv, nach Wunsch an Zwischenringen oder Balgengerät, oder ein auf unendlich korrigiertes Mikroskopobjektiv, abgebildet von einer Tubuslinse oder einer Raynox, oder ein endliches (160 mm) Objektiv am Balgengerät. Die Wahl lädt die Vorgaben des Aufbaus und gibt seine Eingaben frei, also zuerst den Aufbau wählen.</translation>
        </message>
        <message>
            <source>Optional: how wide a field the subject needs, in mm (a 6 mm beetle with a margin: 8). The advice gives the magnification this sensor needs for it (sensor width ÷ this) and the one change of the rig that reaches it: the extension, the close-up lens, the tube lens or the bellows. It changes no result row.</source>
            <translation>Optional: wie breit ein Bildfeld das Motiv braucht, in mm (ein 6-mm-Käfer mit Rand: 8). Die Hinweise nennen den Abbildungsmaßstab, den dieser Sensor dafür braucht (Sensorbreite ÷ dieser Wert), und die eine Änderung des Aufbaus, die ihn erreicht: der Auszug, die Nahlinse, die Tubuslinse oder das Balgengerät. Es ändert keine Ergebniszeile.</translation>
        </message>
        <message>
            <source>How far, in per cent, a rig's field width may be from the target's for "Find a Rig…" to list it (empty: 10). The target is the target field width, else the field of the form's rig. Calculate does not use it: it changes no result row.</source>
            <translation>Wie weit, in Prozent, die Bildfeldbreite eines Aufbaus vom Ziel abweichen darf, damit „Aufbau finden…“ ihn auflistet (leer: 10). Das Ziel ist die Ziel-Bildfeldbreite, sonst das Bildfeld des Aufbaus im Formular. Berechnen verwendet sie nicht: sie ändert keine Ergebniszeile.</translation>
        </message>
        <message>
            <source>Optional: how far in front of the camera lens the close-up lens sits, in mm. Empty or 0: in contact. As two thin lenses the magnification is m + (f × (1 + m) − m × spacing) × dpt ÷ 1000, m the lens's own: the spacing costs magnification except at infinity focus.</source>
            <translation>Optional: wie weit vor dem Kameraobjektiv die Nahlinse sitzt, in mm. Leer oder 0: anliegend. Als zwei dünne Linsen ist der Abbildungsmaßstab m + (f × (1 + m) − m × Abstand) × dpt ÷ 1000, m der des Objektivs allein: der Abstand kostet Abbildungsmaßstab, außer bei Fokus auf unendlich.</translation>
        </message>
        <message>
            <source>Optional: the magnification of the camera lens alone at its closest focus (1 for a 1:1 macro lens, 0.15 for a 50 mm standard lens). The advice then gives the rig's range, from the lens at infinity to its closest focus, with the extension, close-up lens and teleconverter of the form, and the distances at both ends.</source>
            <translation>Optional: der Abbildungsmaßstab des Kameraobjektivs allein an seiner Naheinstellgrenze (1 bei einem 1:1-Makroobjektiv, 0.15 bei einem 50-mm-Normalobjektiv). Die Hinweise nennen dann den Bereich des Aufbaus, vom Objektiv auf unendlich bis zur Naheinstellgrenze, mit Auszug, Nahlinse und Telekonverter des Formulars, und die Abstände an beiden Enden.</translation>
        </message>
        <message>
            <source>Optional: the wavelength of the light in nm (250 to 1100; empty: 550, green). For a UV (365), infrared (850) or filtered monochrome stack: the Airy disc, the resolution, the wave-optics depth of field, the balanced aperture and the chart use it.</source>
            <translation>Optional: die Wellenlänge des Lichts in nm (250 bis 1100; leer: 550, grün). Für einen UV-Stapel (365), Infrarot (850) oder gefilterten monochromen Stapel: Airy-Scheibchen, Auflösung, wellenoptische Schärfentiefe, ausgewogene Blende und das Diagramm verwenden sie.</translation>
        </message>
        <message>
            <source>"Bayer": a colour sensor whose filter samples each colour every second pixel, so 4 object pixels should span the resolved distance; "Monochrome": no filter, 2 suffice. The resolution line says whether the pixels under- or over-sample the optics.</source>
            <translation>„Bayer“: ein Farbsensor, dessen Filter jede Farbe an jedem zweiten Pixel abtastet, also sollten 4 Objektpixel die aufgelöste Distanz überspannen; „Monochrom“: kein Filter, 2 genügen. Die Auflösungszeile sagt, ob die Pixel die Optik unter- oder überabtasten.</translation>
        </message>
        <message>
            <source>Extension tubes or bellows between the camera lens and the body, in mm (12, 20 and 36 mm tubes are usual, or their sum). Each millimetre adds 1 ÷ focal length to the magnification.</source>
            <translation>Zwischenringe oder Balgengerät zwischen Kameraobjektiv und Kamera, in mm (Ringe mit 12, 20 und 36 mm sind üblich, oder ihre Summe). Jeder Millimeter fügt dem Abbildungsmaßstab 1 ÷ Brennweite hinzu.</translation>
        </message>
        <message>
            <source>The distance in mm from the camera mount to the Raynox lens (161.83 for a DCR-150 on Nikon F). It does not change the magnification; "Raynox Extension Delta" compares it with where the Raynox focuses on the sensor.</source>
            <translation>Der Abstand in mm vom Kamerabajonett bis zur Raynox-Linse (161.83 bei einer DCR-150 an Nikon F). Er ändert den Abbildungsmaßstab nicht; „Raynox-Auszugsdifferenz“ vergleicht ihn mit der Stelle, an der die Raynox auf den Sensor fokussiert.</translation>
        </message>
        <message>
            <source>The distance in mm from the camera mount to the finite objective's shoulder. With the mount's register it puts the sensor behind the objective: each millimetre beyond the image distance adds 1 ÷ the objective's focal length to the magnification.</source>
            <translation>Der Abstand in mm vom Kamerabajonett bis zur Anlagefläche des endlichen Objektivs. Mit dem Auflagemaß legt er den Sensor hinter das Objektiv: jeder Millimeter über die Bildweite hinaus fügt dem Abbildungsmaßstab 1 ÷ die Brennweite des Objektivs hinzu.</translation>
        </message>
        <message>
            <source>The magnification the lens states, as a ratio: 10 for a 10× objective or 10:1, 1 for a 1:1 macro lens, 0 for a camera lens focused at infinity. It scales the field of view, the object pixel and the depth of field.</source>
            <translation>Der angegebene Abbildungsmaßstab des Objektivs als Verhältnis: 10 für ein 10×-Objektiv oder 10:1, 1 für ein 1:1-Makroobjektiv, 0 für ein auf unendlich fokussiertes Kameraobjektiv. Er skaliert Bildfeld, Objektpixel und Schärfentiefe.</translation>
        </message>
        <message>
            <source>The Raynox is the tube lens when "Tube Lens Focal Length (mm)" is empty or 200; otherwise it is a relay.</source>
            <translation>Die Raynox ist die Tubuslinse, wenn „Brennweite der Tubuslinse (mm)“ leer oder 200 ist; sonst ist sie ein Relais.</translation>
        </message>
        <message>
            <source>The Raynox forms the image: its focal length takes the place of the tube lens and sets the magnification.</source>
            <translation>Die Raynox erzeugt das Bild: ihre Brennweite tritt an die Stelle der Tubuslinse und bestimmt den Abbildungsmaßstab.</translation>
        </message>
        <message>
            <source>The Raynox sits behind the tube lens as a relay or corrector and does not change the magnification.</source>
            <translation>Die Raynox sitzt als Relais oder Korrektor hinter der Tubuslinse und ändert den Abbildungsmaßstab nicht.</translation>
        </message>
        <message>
            <source>The physical magnification × the crop factor: what a full-frame sensor would need for the same field of view.</source>
            <translation>Der physische Abbildungsmaßstab × der Crop-Faktor: was ein Kleinbildsensor für dasselbe Bildfeld bräuchte.</translation>
        </message>
        <message>
            <source>The magnification on the sensor. Camera lens: the stated magnification + extension ÷ focal length, raised by a close-up lens (at its spacing) and × the teleconverter. Objective: the stated magnification × the tube focal length used ÷ the design tube lens. Finite objective: the stated magnification + (sensor distance behind the shoulder − image distance) ÷ its focal length.</source>
            <translation>Der Abbildungsmaßstab auf dem Sensor. Kameraobjektiv: der angegebene Abbildungsmaßstab + Auszug ÷ Brennweite, erhöht durch eine Nahlinse (in ihrem Abstand) und × der Telekonverter. Mikroskopobjektiv: der angegebene Abbildungsmaßstab × die verwendete Tubusbrennweite ÷ die Tubuslänge der Auslegung. Endliches Objektiv: der angegebene Abbildungsmaßstab + (Sensorabstand hinter der Anlagefläche − Bildweite) ÷ seine Brennweite.</translation>
        </message>
        <message>
            <source>Camera lens on extension: the stated magnification + extension ÷ focal length.</source>
            <translation>Kameraobjektiv mit Auszug: der angegebene Abbildungsmaßstab + Auszug ÷ Brennweite.</translation>
        </message>
        <message>
            <source>Objective: the focal length that forms the image, the Raynox's when it is the tube lens, else Tube Lens Focal Length.</source>
            <translation>Mikroskopobjektiv: die Brennweite, die das Bild erzeugt, die der Raynox, wenn sie die Tubuslinse ist, sonst Brennweite der Tubuslinse.</translation>
        </message>
        <message>
            <source>Raynox as tube lens: its focal length less the mount register, the distance from the mount at which it focuses on the sensor.</source>
            <translation>Raynox als Tubuslinse: ihre Brennweite abzüglich des Auflagemaßes, der Abstand vom Bajonett, in dem sie auf den Sensor fokussiert.</translation>
        </message>
        <message>
            <source>Bellows/Ext to Raynox less the extension the Raynox needs. + : the Raynox is too far from the sensor, shorten the extension; - : it is too close, lengthen it.</source>
            <translation>Balgen/Auszug bis Raynox abzüglich des Auszugs, den die Raynox braucht. + : die Raynox ist zu weit vom Sensor, den Auszug verkürzen; - : sie ist zu nah, ihn verlängern.</translation>
        </message>
        <message>
            <source>The sensor width ÷ the physical magnification: how wide a part of the subject the frame shows.</source>
            <translation>Die Sensorbreite ÷ der physische Abbildungsmaßstab: wie breit der Teil des Motivs ist, den das Bild zeigt.</translation>
        </message>
        <message>
            <source>The sensor height ÷ the physical magnification: how tall a part of the subject the frame shows.</source>
            <translation>Die Sensorhöhe ÷ der physische Abbildungsmaßstab: wie hoch der Teil des Motivs ist, den das Bild zeigt.</translation>
        </message>
        <message>
            <source>The square root of (sensor width² + sensor height²).</source>
            <translation>Die Quadratwurzel aus (Sensorbreite² + Sensorhöhe²).</translation>
        </message>
        <message>
            <source>The sensor diagonal in μm: the diagonal in mm × 1000.</source>
            <translation>Die Sensordiagonale in μm: die Diagonale in mm × 1000.</translation>
        </message>
        <message>
            <source>The field of view's width in μm: the width in mm × 1000.</source>
            <translation>Die Bildfeldbreite in μm: die Breite in mm × 1000.</translation>
        </message>
        <message>
            <source>The camera lens's focal length in mm (macro lenses are typically 50 to 200 mm). With an extension it sets the magnification gained: extension ÷ focal length; as a thin lens it gives the advice's distances and range.</source>
            <translation>Die Brennweite des Kameraobjektivs in mm (Makroobjektive meist 50 bis 200 mm). Mit Auszug bestimmt sie den gewonnenen Abbildungsmaßstab: Auszug ÷ Brennweite; als dünne Linse liefert sie die Abstände und den Bereich in den Hinweisen.</translation>
        </message>
        <message>
            <source>The field of view's height in μm: the height in mm × 1000.</source>
            <translation>Die Bildfeldhöhe in μm: die Höhe in mm × 1000.</translation>
        </message>
        <message>
            <source>Resolution Width (px) as typed: the pixels across the field.</source>
            <translation>Auflösung Breite (px) wie eingegeben: die Pixel quer über das Bildfeld.</translation>
        </message>
        <message>
            <source>Resolution Height (px) as typed: the pixels down the field.</source>
            <translation>Auflösung Höhe (px) wie eingegeben: die Pixel das Bildfeld hinab.</translation>
        </message>
        <message>
            <source>The pixel size ÷ the physical magnification: how much of the subject one pixel sees.</source>
            <translation>Die Pixelgröße ÷ der physische Abbildungsmaßstab: wie viel vom Motiv ein Pixel sieht.</translation>
        </message>
        <message>
            <source>Working Distance (mm) as typed (or written by an objective's pick); the advice says where a finite objective's bellows moves the subject.</source>
            <translation>Arbeitsabstand (mm) wie eingegeben (oder durch die Wahl eines Objektivs geschrieben); die Hinweise sagen, wohin der Balgen eines endlichen Objektivs das Motiv verschiebt.</translation>
        </message>
        <message>
            <source>Camera lens: the depth within which blur stays below the circle of confusion at the aperture used, 2 × f-number × CoC × (m + 1) ÷ m² ("Depth of Field Model" can add the wave-optics depth). Objective: the wave-optics depth (λ ÷ NA²) plus the geometric depth (CoC ÷ (m × NA)), both times the immersion index n when one is given; λ is Wavelength (nm), 550 when empty.</source>
            <translation>Kameraobjektiv: die Tiefe, in der die Unschärfe bei der verwendeten Blende unter dem Zerstreuungskreis bleibt, 2 × Blendenzahl × Zerstreuungskreis × (m + 1) ÷ m² („Schärfentiefe-Modell“ kann die wellenoptische Tiefe hinzufügen). Mikroskopobjektiv: die wellenoptische Tiefe (λ ÷ NA²) plus die geometrische Tiefe (Zerstreuungskreis ÷ (m × NA)), beide mal der Immersions-Brechzahl n, wenn eine angegeben ist; λ ist die Wellenlänge (nm), 550 wenn leer.</translation>
        </message>
        <message>
            <source>The depth of field × (1 − overlap): how far the rail moves between exposures.</source>
            <translation>Die Schärfentiefe × (1 − Überlappung): wie weit die Schiene zwischen den Aufnahmen fährt.</translation>
        </message>
        <message>
            <source>The step in μm: the step in mm × 1000.</source>
            <translation>Die Schrittweite in μm: die Schrittweite in mm × 1000.</translation>
        </message>
        <message>
            <source>Object Scale (mm) as typed.</source>
            <translation>Objekttiefe (mm) wie eingegeben.</translation>
        </message>
        <message>
            <source>The object scale ÷ the step, rounded up: the number of moves of the rail; the exposures are one more.</source>
            <translation>Die Objekttiefe ÷ die Schrittweite, aufgerundet: die Zahl der Bewegungen der Schiene; Aufnahmen sind es eine mehr.</translation>
        </message>
        <message>
            <source>Objective</source>
            <translation>Objektiv</translation>
        </message>
        <message>
            <source>Objectives by maker, series, magnification and NA. A pick fills in the magnification, the NA, the design tube lens, the working distance and the field number; "Custom" shows that the inputs match no row. Not stored in profiles.</source>
            <translation>Objektive nach Hersteller, Serie, Abbildungsmaßstab und NA. Die Wahl füllt Abbildungsmaßstab, NA, Tubuslänge der Auslegung, Arbeitsabstand und Sehfeldzahl aus; „Eigene“ zeigt, dass die Eingaben zu keiner Zeile passen. Nicht im Profil gespeichert.</translation>
        </message>
        <message>
            <source>Camera Body</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Camera bodies by maker and model. A pick fills in the sensor width and height, the crop factor, the pixel size and the resolution; "Custom" shows that the inputs match no row. Not stored in profiles.</source>
            <translation>Kameras nach Hersteller und Modell. Die Wahl füllt Sensorbreite und -höhe, Crop-Faktor, Pixelgröße und Auflösung aus; „Eigene“ zeigt, dass die Eingaben zu keiner Zeile passen. Nicht im Profil gespeichert.</translation>
        </message>
        <message>
            <source>The f-number set on the camera lens (typically 2.8 to 16). It sets the depth of field and the diffraction blur; Rail F-stop, when given, is used instead. Written as you like: 8, f/8, F8. While Rail F-stop holds the F-stop's value, a new F-stop goes into it too.</source>
            <translation>Die am Kameraobjektiv eingestellte Blendenzahl (meist 2.8 bis 16). Sie bestimmt Schärfentiefe und Beugungsunschärfe; ist eine Schienen-Blende angegeben, gilt diese. Schreibweise nach Belieben: 8, f/8, F8. Solange die Schienen-Blende den Wert der Blende hat, übernimmt sie eine neue Blende mit.</translation>
        </message>
        <message>
            <source>The objective's numerical aperture, engraved beside its magnification (0.10 to 0.95; 0.25 on a typical 10×). It sets the depth of field and the finest detail resolved. Pick one, or type any value between 0 and 1 (up to Immersion Index for an immersion objective) and press Enter.</source>
            <translation>Die numerische Apertur des Objektivs, neben dem Abbildungsmaßstab eingraviert (0.10 bis 0.95; 0.25 bei einem typischen 10×). Sie bestimmt die Schärfentiefe und das feinste aufgelöste Detail. Einen Wert wählen oder einen beliebigen zwischen 0 und 1 eingeben (bei Immersionsobjektiven bis zur Immersions-Brechzahl) und Enter drücken.</translation>
        </message>
        <message>
            <source>The tube lens the objective's stated magnification is meant for, in mm: 200 for Nikon, Mitutoyo and Leica, 180 for Olympus/Evident, 164.5 for Zeiss. The physical magnification is the stated one × the tube focal length used ÷ this.</source>
            <translation>Die Tubuslinse, für die der angegebene Abbildungsmaßstab des Objektivs gilt, in mm: 200 für Nikon, Mitutoyo und Leica, 180 für Olympus/Evident, 164.5 für Zeiss. Der physische Abbildungsmaßstab ist der angegebene × die verwendete Tubusbrennweite ÷ diesen Wert.</translation>
        </message>
        <message>
            <source>Optional: the diameter in mm of the field the objective corrects (its field number, typically 18 to 26), to check whether it covers the sensor. It changes no result row.</source>
            <translation>Optional: der Durchmesser in mm des Feldes, das das Objektiv korrigiert (seine Sehfeldzahl, meist 18 bis 26), um zu prüfen, ob es den Sensor abdeckt. Es ändert keine Ergebniszeile.</translation>
        </message>
        <message>
            <source>The focal length in mm of the tube lens that images the objective (200 for most makers). The physical magnification is the stated one × this ÷ Design Tube Lens. Not used while a Raynox is the tube lens.</source>
            <translation>Die Brennweite in mm der Tubuslinse, die das Objektiv abbildet (200 bei den meisten Herstellern). Der physische Abbildungsmaßstab ist der angegebene × dieser Wert ÷ Tubuslänge der Auslegung. Nicht verwendet, solange eine Raynox die Tubuslinse ist.</translation>
        </message>
        <message>
            <source>The Raynox close-up lens behind the objective: DCR-150 (208.3 mm, 4.8 dioptres), DCR-250 (125 mm, 8 dioptres) or None. As tube lens its focal length sets the magnification.</source>
            <translation>Die Raynox-Nahlinse hinter dem Objektiv: DCR-150 (208.3 mm, 4.8 Dioptrien), DCR-250 (125 mm, 8 Dioptrien) oder Keine. Als Tubuslinse bestimmt ihre Brennweite den Abbildungsmaßstab.</translation>
        </message>
        <message>
            <source>How the Raynox works in the rig: as the tube lens (its focal length sets the magnification), as a relay or corrector (no effect on the magnification), or Auto (the tube lens unless another tube focal length is typed).</source>
            <translation>Wie die Raynox im Aufbau wirkt: als Tubuslinse (ihre Brennweite bestimmt den Abbildungsmaßstab), als Relais oder Korrektor (ohne Einfluss auf den Abbildungsmaßstab) oder Auto (die Tubuslinse, sofern keine andere Tubusbrennweite eingegeben ist).</translation>
        </message>
        <message>
            <source>The camera's lens mount; a pick fills in Mount Register (mm). With a Raynox as tube lens it sets the extension the Raynox needs from the mount; with a finite objective it places the sensor behind the extension.</source>
            <translation>Das Objektivbajonett der Kamera; die Wahl füllt Auflagemaß (mm) aus. Mit einer Raynox als Tubuslinse bestimmt es den Auszug, den die Raynox ab dem Bajonett braucht; mit einem endlichen Objektiv legt es den Sensor hinter den Auszug.</translation>
        </message>
        <message>
            <source>The distance in mm from the camera's lens mount to its sensor (flange distance: 46.5 for Nikon F, 18 for Sony E). Filled in from "Camera Mount"; type your own for "Custom". With a Raynox as tube lens it sets the extension the Raynox needs; with a finite objective the sensor lies this far behind the extension, which sets the magnification.</source>
            <translation>Der Abstand in mm vom Objektivbajonett der Kamera bis zum Sensor (Auflagemaß: 46.5 bei Nikon F, 18 bei Sony E). Wird aus „Kamera-Bajonett“ ausgefüllt; bei „Eigene“ selbst eintragen. Mit einer Raynox als Tubuslinse bestimmt es den Auszug, den die Raynox braucht; mit einem endlichen Objektiv liegt der Sensor so weit hinter dem Auszug, was den Abbildungsmaßstab bestimmt.</translation>
        </message>
        <message>
            <source>The sensor's width in mm (36 for full frame, 23.5 for APS-C, 17.3 for Micro Four Thirds). Divided by the magnification it gives the field of view's width.</source>
            <translation>Die Sensorbreite in mm (36 bei Kleinbild, 23.5 bei APS-C, 17.3 bei Micro Four Thirds). Geteilt durch den Abbildungsmaßstab ergibt sie die Bildfeldbreite.</translation>
        </message>
        <message>
            <source>The sensor's height in mm (24 for full frame, 15.6 for APS-C, 13 for Micro Four Thirds). Divided by the magnification it gives the field of view's height.</source>
            <translation>Die Sensorhöhe in mm (24 bei Kleinbild, 15.6 bei APS-C, 13 bei Micro Four Thirds). Geteilt durch den Abbildungsmaßstab ergibt sie die Bildfeldhöhe.</translation>
        </message>
        <message>
            <source>none</source>
            <translation>keine</translation>
        </message>
        <message>
            <source>1 (symmetric)</source>
            <translation>1 (symmetrisch)</translation>
        </message>
        <message>
            <source>air (1.000)</source>
            <translation>Luft (1.000)</translation>
        </message>
        <message>
            <source>in contact</source>
            <translation>anliegend</translation>
        </message>
        <message>
            <source>Effective Magnification</source>
            <translation>Effektiver Abbildungsmaßstab</translation>
        </message>
        <message>
            <source>Physical Magnification</source>
            <translation>Physischer Abbildungsmaßstab</translation>
        </message>
        <message>
            <source>Extension-based Magnification (camera lens)</source>
            <translation>Maßstab aus Auszug (Kameraobjektiv)</translation>
        </message>
        <message>
            <source>Tube/Projection Focal Used (mm)</source>
            <translation>Tubus-/Projektionsbrennweite (mm)</translation>
        </message>
        <message>
            <source>Raynox Required Mount Extension (mm)</source>
            <translation>Nötiger Raynox-Auszug (mm)</translation>
        </message>
        <message>
            <source>Raynox Extension Delta (mm)</source>
            <translation>Raynox-Auszugsdifferenz (mm)</translation>
        </message>
        <message>
            <source>Field of View Width (mm)</source>
            <translation>Bildfeldbreite (mm)</translation>
        </message>
        <message>
            <source>Field of View Height (mm)</source>
            <translation>Bildfeldhöhe (mm)</translation>
        </message>
        <message>
            <source>Sensor Diagonal (mm)</source>
            <translation>Sensordiagonale (mm)</translation>
        </message>
        <message>
            <source>Sensor Diagonal (μm)</source>
            <translation>Sensordiagonale (μm)</translation>
        </message>
        <message>
            <source>Field of View Width (μm)</source>
            <translation>Bildfeldbreite (μm)</translation>
        </message>
        <message>
            <source>Field of View Height (μm)</source>
            <translation>Bildfeldhöhe (μm)</translation>
        </message>
        <message>
            <source>Pixel Coverage Width (px)</source>
            <translation>Pixelabdeckung Breite (px)</translation>
        </message>
        <message>
            <source>Pixel Coverage Height (px)</source>
            <translation>Pixelabdeckung Höhe (px)</translation>
        </message>
        <message>
            <source>Object Pixel Size (μm)</source>
            <translation>Objektseitige Pixelgröße (μm)</translation>
        </message>
        <message>
            <source>Depth of Field (mm)</source>
            <translation>Schärfentiefe (mm)</translation>
        </message>
        <message>
            <source>Macro Step Size (mm)</source>
            <translation>Makro-Schrittweite (mm)</translation>
        </message>
        <message>
            <source>Macro Step Size (μm)</source>
            <translation>Makro-Schrittweite (μm)</translation>
        </message>
        <message>
            <source>Recommended Steps</source>
            <translation>Empfohlene Schritte</translation>
        </message>
        <message>
            <source>talvo_tools - Ocravel</source>
            <translation>talvo_tools - Ocravel</translation>
        </message>
        <message>
            <source>talvo_tools</source>
            <translation>talvo_tools</translation>
        </message>
        <message>
            <source>Magnification Parameters</source>
            <translation>Abbildungsparameter</translation>
        </message>
        <message>
            <source>Macro Rail Parameters</source>
            <translation>Makroschienen-Parameter</translation>
        </message>
        <message>
            <source>Rail</source>
            <translation>Schiene</translation>
        </message>
        <message>
            <source>Results &amp; Recommendations</source>
            <translation>Ergebnisse &amp; Empfehlungen</translation>
        </message>
        <message>
            <source>Stacking Advice</source>
            <translation>Hinweise zum Stapeln</translation>
        </message>
        <message>
            <source>Load Profile</source>
            <translation>Profil laden</translation>
        </message>
        <message>
            <source>Save Profile</source>
            <translation>Profil speichern</translation>
        </message>
        <message>
            <source>Calculate</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>Save Results</source>
            <translation>Ergebnisse speichern</translation>
        </message>
        <message>
            <source>Extension Distance (mm):</source>
            <translation>Auszug (mm):</translation>
        </message>
        <message>
            <source>Bellows/Ext to Raynox (mm):</source>
            <translation>Balgen bis Raynox (mm):</translation>
        </message>
        <message>
            <source>Bellows/Ext to Objective (mm):</source>
            <translation>Balgen bis Objektiv (mm):</translation>
        </message>
        <message>
            <source>Results — %1</source>
            <translation>Ergebnisse — %1</translation>
        </message>
        <message>
            <source>changed since the last Calculate: press Calculate</source>
            <translation>seit dem letzten Berechnen geändert</translation>
        </message>
        <message>
            <source>The plan would have more than 100 000 shots or a step that is not a finite number.</source>
            <translation>Der Plan hätte mehr als 100 000 Aufnahmen oder eine Schrittweite, die keine endliche Zahl ist.</translation>
        </message>
        <message>
            <source>There is no depth of field to step through: it needs a magnification above 0.</source>
            <translation>Es gibt keine Schärfentiefe zum Durchfahren: sie braucht einen Abbildungsmaßstab über 0.</translation>
        </message>
        <message>
            <source>There is no depth of field to step through: it needs an F-stop or Rail F-stop above 0.</source>
            <translation>Es gibt keine Schärfentiefe zum Durchfahren: sie braucht eine Blende oder Schienen-Blende über 0.</translation>
        </message>
        <message>
            <source>There is no depth of field to step through: it needs a Numerical Aperture (NA) above 0.</source>
            <translation>Es gibt keine Schärfentiefe zum Durchfahren: sie braucht eine numerische Apertur (NA) über 0.</translation>
        </message>
        <message>
            <source>The stack would run the rail further than its 10 m: make the Object Scale (mm) smaller.</source>
            <translation>Der Stapel würde die Schiene weiter fahren als ihre 10 m: die Objekttiefe (mm) verkleinern.</translation>
        </message>
        <message>
            <source>There is no step count: the profile needs an Object Scale (mm) above 0.</source>
            <translation>Es gibt keine Schrittzahl: das Profil braucht eine Objekttiefe (mm) über 0.</translation>
        </message>
        <message>
            <source>There is no step count: set an Object Scale (mm) above 0 and press Calculate.</source>
            <translation>Es gibt keine Schrittzahl: eine Objekttiefe (mm) über 0 eingeben und Berechnen drücken.</translation>
        </message>
        <message>
            <source>There are no results to make the plan from.</source>
            <translation>Es gibt keine Ergebnisse, aus denen der Plan entstehen könnte.</translation>
        </message>
        <message>
            <source>Press Calculate first: the plan is made from its results.</source>
            <translation>Zuerst Berechnen drücken: der Plan entsteht aus den Ergebnissen.</translation>
        </message>
        <message>
            <source>Save Step Plan</source>
            <translation>Schrittplan speichern</translation>
        </message>
        <message>
            <source>No Step Plan</source>
            <translation>Kein Schrittplan</translation>
        </message>
        <message>
            <source>Save G-code…</source>
            <translation>G-Code speichern…</translation>
        </message>
        <message>
            <source>not JSON</source>
            <translation>kein JSON</translation>
        </message>
        <message>
            <source>the top level is not an object</source>
            <translation>die oberste Ebene ist kein Objekt</translation>
        </message>
        <message>
            <source>"%1" is not a list</source>
            <translation>„%1“ ist keine Liste</translation>
        </message>
        <message>
            <source>an entry of "%1" has no name</source>
            <translation>ein Eintrag von „%1“ hat keinen Namen</translation>
        </message>
        <message>
            <source>"%1" of "%2" is not a text</source>
            <translation>„%1“ von „%2“ ist kein Text</translation>
        </message>
        <message>
            <source>Objectives</source>
            <translation>Objektive</translation>
        </message>
        <message>
            <source>Camera Bodies</source>
            <translation>Kameras</translation>
        </message>
        <message>
            <source>Camera Lenses</source>
            <translation>Kameraobjektive</translation>
        </message>
        <message>
            <source>Extension Tubes</source>
            <translation>Zwischenringe</translation>
        </message>
        <message>
            <source>Bellows</source>
            <translation>Balgengeräte</translation>
        </message>
        <message>
            <source>Close-up Lenses</source>
            <translation>Nahlinsen</translation>
        </message>
        <message>
            <source>Teleconverters</source>
            <translation>Telekonverter</translation>
        </message>
        <message>
            <source>Tube Lenses</source>
            <translation>Tubuslinsen</translation>
        </message>
        <message>
            <source>Bellows Minimum (mm)</source>
            <translation>Balgen kürzester Auszug (mm)</translation>
        </message>
        <message>
            <source>Bellows Maximum (mm)</source>
            <translation>Balgen längster Auszug (mm)</translation>
        </message>
        <message>
            <source>line %1, column %2</source>
            <translation>Zeile %1, Spalte %2</translation>
        </message>
        <message>
            <source>control character U+00%1</source>
            <translation>Steuerzeichen U+00%1</translation>
        </message>
        <message>
            <source>byte 0x%1 (not UTF-8)</source>
            <translation>Byte 0x%1 (kein UTF-8)</translation>
        </message>
        <message>
            <source>not JSON: the text ends at %1</source>
            <translation>kein JSON: der Text endet bei %1</translation>
        </message>
        <message>
            <source>not JSON: unexpected %1 at %2</source>
            <translation>kein JSON: unerwartet %1 bei %2</translation>
        </message>
        <message>
            <source>an array</source>
            <translation>ein Array</translation>
        </message>
        <message>
            <source>a string</source>
            <translation>eine Zeichenkette</translation>
        </message>
        <message>
            <source>true or false</source>
            <translation>true oder false</translation>
        </message>
        <message>
            <source>not JSON: the text starts with a byte-order mark (line 1, column 1)</source>
            <translation>kein JSON: der Text beginnt mit einer Bytereihenfolge-Markierung (Zeile 1, Spalte 1)</translation>
        </message>
        <message>
            <source>not a %1: the top level is %2, not an object</source>
            <translation>kein %1: die oberste Ebene ist %2, kein Objekt</translation>
        </message>
        <message>
            <source>it is a folder, not a file</source>
            <translation>es ist ein Ordner, keine Datei</translation>
        </message>
        <message>
            <source>it is a pipe (FIFO), not a file</source>
            <translation>es ist eine Pipe (FIFO), keine Datei</translation>
        </message>
        <message>
            <source>it is a device, not a file</source>
            <translation>es ist ein Gerät, keine Datei</translation>
        </message>
        <message>
            <source>it is a socket, not a file</source>
            <translation>es ist ein Socket, keine Datei</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>es ist keine reguläre Datei</translation>
        </message>
        <message>
            <source>a profile</source>
            <translation>ein Profil</translation>
        </message>
        <message>
            <source>a gear file</source>
            <translation>eine Ausrüstungsdatei</translation>
        </message>
        <message>
            <source>it cannot be opened</source>
            <translation>es lässt sich nicht öffnen</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>es lässt sich nicht lesen</translation>
        </message>
        <message>
            <source>more than %1</source>
            <translation>mehr als %1</translation>
        </message>
        <message>
            <source>it is too large to be %1 (%2 bytes; %1 has at most %3)</source>
            <translation>es ist zu groß für %1 (%2 Bytes; %1 hat höchstens %3)</translation>
        </message>
        <message>
            <source>%1: "%2" is longer than %3 characters</source>
            <translation>%1: „%2“ ist länger als %3 Zeichen</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 und %2 weitere</translation>
        </message>
        <message>
            <source>Ignored: %1 (not an input)</source>
            <translation>Ignoriert: %1 (keine Eingabe)</translation>
        </message>
        <message>
            <source>Ignored: %1 (not inputs)</source>
            <translation>Ignoriert: %1 (keine Eingaben)</translation>
        </message>
        <message>
            <source>profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>%1: %2 is not a text or a number</source>
            <translation>%1: %2 ist weder Text noch Zahl</translation>
        </message>
        <message>
            <source>%1: %2 is not the number of a choice</source>
            <translation>%1: %2 ist keine Nummer einer Auswahl</translation>
        </message>
        <message>
            <source>%1: %2 is not one of its choices (0 to %3)</source>
            <translation>%1: %2 ist keine ihrer Auswahlen (0 bis %3)</translation>
        </message>
        <message>
            <source>an object</source>
            <translation>ein Objekt</translation>
        </message>
        <message>
            <source>%1 (no tube length)</source>
            <translation>%1 (keine Ringlänge)</translation>
        </message>
        <message>
            <source>%1 (more than 16 tubes)</source>
            <translation>%1 (mehr als 16 Ringe)</translation>
        </message>
        <message>
            <source>%1 (no minimum and maximum from shortest to longest)</source>
            <translation>%1 (kein kürzester und längster Auszug in dieser Reihenfolge)</translation>
        </message>
        <message>
            <source>%1 (no dioptres above 0)</source>
            <translation>%1 (keine Dioptrien über 0)</translation>
        </message>
        <message>
            <source>%1 (no factor above 0)</source>
            <translation>%1 (kein Faktor über 0)</translation>
        </message>
        <message>
            <source>%1 (no focal length)</source>
            <translation>%1 (keine Brennweite)</translation>
        </message>
        <message>
            <source>%1 (no magnification)</source>
            <translation>%1 (kein Abbildungsmaßstab)</translation>
        </message>
        <message>
            <source>%1: a rig is found by its field, and the field needs a sensor width above 0</source>
            <translation>%1: ein Aufbau wird über sein Bildfeld gefunden, und das Bildfeld braucht eine Sensorbreite über 0</translation>
        </message>
        <message>
            <source>no target: the form gives no %1, and its own rig cannot be calculated (%2)</source>
            <translation>kein Ziel: das Formular nennt keine %1, und sein eigener Aufbau lässt sich nicht berechnen (%2)</translation>
        </message>
        <message>
            <source>no target: the form gives no %1, and its own rig has no magnification above 0</source>
            <translation>kein Ziel: das Formular nennt keine %1, und sein eigener Aufbau hat keinen Abbildungsmaßstab über 0</translation>
        </message>
        <message>
            <source>Find a Rig…</source>
            <translation>Aufbau finden…</translation>
        </message>
        <message>
            <source>My Gear…</source>
            <translation>Meine Ausrüstung…</translation>
        </message>
        <message>
            <source>Tables…</source>
            <translation>Tabellen…</translation>
        </message>
        <message>
            <source>Save Error</source>
            <translation>Fehler beim Speichern</translation>
        </message>
        <message>
            <source>Could not save the chart to %1: %2</source>
            <translation>Das Diagramm konnte nicht unter %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Chart saved to </source>
            <translation>Diagramm gespeichert unter </translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Gespeichert</translation>
        </message>
        <message>
            <source>&amp;Sort by:</source>
            <translation>&amp;Sortieren nach:</translation>
        </message>
        <message>
            <source>&amp;Use</source>
            <translation>&amp;Übernehmen</translation>
        </message>
        <message>
            <source>My &amp;Gear…</source>
            <translation>Meine &amp;Ausrüstung…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Target: a field %1 mm wide, within %2 %. Tried %3 rigs; </source>
            <translation>Ziel: ein Bildfeld von %1 mm Breite, auf %2 % genau. %3 Aufbauten geprüft; </translation>
        </message>
        <message>
            <source>none reaches the target.</source>
            <translation>keiner erreicht das Ziel.</translation>
        </message>
        <message>
            <source>%1 listed.</source>
            <translation>%1 aufgelistet.</translation>
        </message>
        <message>
            <source>Passed over: %1.</source>
            <translation>Übergangen: %1.</translation>
        </message>
        <message>
            <source>Resolution: Rayleigh, 0.61 λ / NA on the subject. Depth of field: λ n / NA² + n c / (M NA) for objectives; %1 for camera lenses. Distance: the objective's working distance, or the subject's in front of the camera lens. Light loss: camera lenses, from the lens's f-number to the effective aperture.</source>
            <translation>Auflösung: Rayleigh, 0.61 λ / NA am Motiv. Schärfentiefe: λ n / NA² + n c / (M NA) für Mikroskopobjektive; %1 für Kameraobjektive. Abstand: der Arbeitsabstand des Objektivs oder der Motivabstand vor dem Kameraobjektiv. Lichtverlust: Kameraobjektive, von der Blendenzahl des Objektivs zur effektiven Blende.</translation>
        </message>
        <message>
            <source>geometric, 2 c Nₑ / M²</source>
            <translation>geometrisch, 2 c Nₑ / M²</translation>
        </message>
        <message>
            <source>wave + geometric</source>
            <translation>Wellenoptik + geometrisch</translation>
        </message>
        <message>
            <source>No rig can be looked for: %1</source>
            <translation>Es lässt sich kein Aufbau suchen: %1</translation>
        </message>
        <message>
            <source>Ocravel – Find a Rig</source>
            <translation>Ocravel – Aufbau finden</translation>
        </message>
        <message>
            <source>Rig</source>
            <translation>Aufbau</translation>
        </message>
        <message>
            <source>Magnification</source>
            <translation>Abbildungsmaßstab</translation>
        </message>
        <message>
            <source>Field Width (mm)</source>
            <translation>Bildfeldbreite (mm)</translation>
        </message>
        <message>
            <source>Effective Aperture</source>
            <translation>Effektive Blende</translation>
        </message>
        <message>
            <source>Resolution (μm)</source>
            <translation>Auflösung (μm)</translation>
        </message>
        <message>
            <source>Step (mm)</source>
            <translation>Schrittweite (mm)</translation>
        </message>
        <message>
            <source>Exposures</source>
            <translation>Aufnahmen</translation>
        </message>
        <message>
            <source>Distance (mm)</source>
            <translation>Abstand (mm)</translation>
        </message>
        <message>
            <source>Light Loss (stops)</source>
            <translation>Lichtverlust (Blendenstufen)</translation>
        </message>
        <message>
            <source>Rigs</source>
            <translation>Aufbauten</translation>
        </message>
        <message>
            <source>Your gear file %1 could not be read (%2). It was kept as %3; your own objectives and bodies start empty.</source>
            <translation>Ihre Ausrüstungsdatei %1 ließ sich nicht lesen (%2). Sie wurde als %3 aufbewahrt; Ihre eigenen Objektive und Kameras beginnen leer.</translation>
        </message>
        <message>
            <source>Your gear file %1 could not be read (%2), nor set aside: it is left as it is, and nothing is saved over it.</source>
            <translation>Ihre Ausrüstungsdatei %1 ließ sich weder lesen (%2) noch beiseitelegen: sie bleibt, wie sie ist, und nichts wird über sie gespeichert.</translation>
        </message>
        <message>
            <source>the damaged gear file %1 is still in the way</source>
            <translation>die beschädigte Ausrüstungsdatei %1 steht noch im Weg</translation>
        </message>
        <message>
            <source>could not make the folder %1</source>
            <translation>der Ordner %1 konnte nicht angelegt werden</translation>
        </message>
        <message>
            <source>it would be %1 bytes, more than a gear file holds (%2); the file is kept as it was</source>
            <translation>es wären %1 Bytes, mehr als eine Ausrüstungsdatei fasst (%2); die Datei bleibt, wie sie war</translation>
        </message>
        <message>
            <source>Every row needs a name.</source>
            <translation>Jede Zeile braucht einen Namen.</translation>
        </message>
        <message>
            <source>A name has at most %1 characters.</source>
            <translation>Ein Name hat höchstens %1 Zeichen.</translation>
        </message>
        <message>
            <source>Two rows of %1 are named “%2”; each needs a name of its own.</source>
            <translation>Zwei Zeilen von %1 heißen „%2“; jede braucht einen eigenen Namen.</translation>
        </message>
        <message>
            <source>A figure has at most %1 characters.</source>
            <translation>Ein Wert hat höchstens %1 Zeichen.</translation>
        </message>
        <message>
            <source>Could Not Save Your Gear</source>
            <translation>Ausrüstung nicht gespeichert</translation>
        </message>
        <message>
            <source>Your gear could not be saved: %1</source>
            <translation>Ihre Ausrüstung konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Gear Not Changed</source>
            <translation>Ausrüstung nicht geändert</translation>
        </message>
        <message>
            <source>New %1</source>
            <translation>Neu: %1</translation>
        </message>
        <message>
            <source>Ocravel – My Gear</source>
            <translation>Ocravel – Meine Ausrüstung</translation>
        </message>
        <message>
            <source>Your own gear, one table per kind. F2 or typing edits a cell, Enter keeps it; every change is saved at once. An objective with an image distance is a finite objective. Ctrl+Tab goes to the next kind.</source>
            <translation>Ihre eigene Ausrüstung, eine Tabelle je Art. F2 oder Tippen bearbeitet eine Zelle, Enter übernimmt sie; jede Änderung wird sofort gespeichert. Ein Objektiv mit Bildweite ist ein endliches Objektiv. Strg+Tab geht zur nächsten Art.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>My Camera Bodies</source>
            <translation>Meine Kameras</translation>
        </message>
        <message>
            <source>My Objectives</source>
            <translation>Meine Objektive</translation>
        </message>
        <message>
            <source>My…</source>
            <translation>Meine…</translation>
        </message>
        <message>
            <source>Keep the objective's figures under a name of your own, or remove one of yours</source>
            <translation>Die Werte des Objektivs unter eigenem Namen behalten oder eines Ihrer eigenen entfernen</translation>
        </message>
        <message>
            <source>Keep the body's figures under a name of your own, or remove one of yours</source>
            <translation>Die Werte der Kamera unter eigenem Namen behalten oder eine Ihrer eigenen entfernen</translation>
        </message>
        <message>
            <source>Save as My Objective…</source>
            <translation>Als mein Objektiv speichern…</translation>
        </message>
        <message>
            <source>Save as My Camera Body…</source>
            <translation>Als meine Kamera speichern…</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Remove “%1”</source>
            <translation>„%1“ entfernen</translation>
        </message>
        <message>
            <source>Remove (pick one of yours first)</source>
            <translation>Entfernen (zuerst eines von Ihren wählen)</translation>
        </message>
        <message>
            <source> (mine)</source>
            <translation> (meins)</translation>
        </message>
        <message>
            <source>Save as My Objective</source>
            <translation>Als mein Objektiv speichern</translation>
        </message>
        <message>
            <source>Save as My Camera Body</source>
            <translation>Als meine Kamera speichern</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Name Too Long</source>
            <translation>Name zu lang</translation>
        </message>
        <message>
            <source>A name has at most %1 characters; this one has %2.</source>
            <translation>Ein Name hat höchstens %1 Zeichen; dieser hat %2.</translation>
        </message>
        <message>
            <source>Could not save your gear to %1: %2</source>
            <translation>Ihre Ausrüstung konnte nicht unter %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Gear File</source>
            <translation>Ausrüstungsdatei</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Calculation failed: </source>
            <translation>Berechnung fehlgeschlagen: </translation>
        </message>
        <message>
            <source>Language: %1 (ocravel --language en or de chooses another)</source>
            <translation>Sprache: %1 (ocravel --language en oder de wählt eine andere)</translation>
        </message>
        <message>
            <source>Keys</source>
            <translation>Tasten</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Eingaben</translation>
        </message>
        <message>
            <source>Libraries</source>
            <translation>Bibliotheken</translation>
        </message>
        <message>
            <source>Ocravel Keys and Inputs</source>
            <translation>Ocravel – Tasten und Eingaben</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message>
            <source>Calculate (in any input, "Objective" and "Camera Body" included)</source>
            <translation>Berechnen (in jeder Eingabe, auch in „Objektiv“ und „Kamera“)</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation>Strg+O</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation>Strg+S</translation>
        </message>
        <message>
            <source>Save Profile (in the chart window: Save Image)</source>
            <translation>Profil speichern (im Diagrammfenster: Bild speichern)</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Strg+Umschalt+S</translation>
        </message>
        <message>
            <source>Alt+ the underlined letter</source>
            <translation>Alt + der unterstrichene Buchstabe</translation>
        </message>
        <message>
            <source>the button with that caption</source>
            <translation>die Schaltfläche mit dieser Beschriftung</translation>
        </message>
        <message>
            <source>Tab, Shift+Tab</source>
            <translation>Tab, Umschalt+Tab</translation>
        </message>
        <message>
            <source>the next or previous input or button, then the advice</source>
            <translation>die nächste oder vorige Eingabe oder Schaltfläche, dann die Hinweise</translation>
        </message>
        <message>
            <source>Ctrl+C</source>
            <translation>Strg+C</translation>
        </message>
        <message>
            <source>copy the selected result value (click it first), whole</source>
            <translation>den gewählten Ergebniswert kopieren (zuerst anklicken), vollständig</translation>
        </message>
        <message>
            <source>Copy All: the results, the inputs and the advice as text</source>
            <translation>Alles kopieren: Ergebnisse, Eingaben und Hinweise als Text</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <translation>Strg+Umschalt+C</translation>
        </message>
        <message>
            <source>F1</source>
            <translation>F1</translation>
        </message>
        <message>
            <source>this help</source>
            <translation>diese Hilfe</translation>
        </message>
        <message>
            <source>Esc, Ctrl+W</source>
            <translation>Esc, Strg+W</translation>
        </message>
        <message>
            <source>close the chart window or this help</source>
            <translation>das Diagrammfenster oder diese Hilfe schließen</translation>
        </message>
        <message>
            <source>Ctrl+Q</source>
            <translation>Strg+Q</translation>
        </message>
        <message>
            <source>quit</source>
            <translation>beenden</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Keys and Inputs</source>
            <translation>Tasten und Eingaben</translation>
        </message>
        <message>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <source>&amp;Load Profile</source>
            <translation>Profil &amp;laden</translation>
        </message>
        <message>
            <source>&amp;Save Profile</source>
            <translation>Profil &amp;speichern</translation>
        </message>
        <message>
            <source>&amp;Calculate</source>
            <translation>&amp;Berechnen</translation>
        </message>
        <message>
            <source>Save &amp;Results</source>
            <translation>&amp;Ergebnisse…</translation>
        </message>
        <message>
            <source>Save Step &amp;Plan</source>
            <translation>Schritt&amp;plan…</translation>
        </message>
        <message>
            <source>Save &amp;G-code…</source>
            <translation>&amp;G-Code…</translation>
        </message>
        <message>
            <source>C&amp;hart</source>
            <translation>&amp;Diagramm</translation>
        </message>
        <message>
            <source>&amp;Tables…</source>
            <translation>&amp;Tabellen…</translation>
        </message>
        <message>
            <source>&amp;Find a Rig…</source>
            <translation>&amp;Aufbau finden…</translation>
        </message>
        <message>
            <source>Recent Profiles</source>
            <translation>Zuletzt verwendete Profile</translation>
        </message>
        <message>
            <source>Recent Profiles: the last %1 profiles loaded or saved</source>
            <translation>Zuletzt verwendete Profile: die letzten %1 geladenen oder gespeicherten Profile</translation>
        </message>
        <message>
            <source>Copy All</source>
            <translation>Alles kopieren</translation>
        </message>
        <message>
            <source>Profile: </source>
            <translation>Profil: </translation>
        </message>
        <message>
            <source> (changed)</source>
            <translation> (geändert)</translation>
        </message>
        <message>
            <source>No recent profiles</source>
            <translation>Keine zuletzt verwendeten Profile</translation>
        </message>
        <message>
            <source>Dropped 1 profile that is no longer there</source>
            <translation>1 Profil entfernt, das nicht mehr vorhanden ist</translation>
        </message>
        <message>
            <source>Dropped %1 profiles that are no longer there</source>
            <translation>%1 Profile entfernt, die nicht mehr vorhanden sind</translation>
        </message>
        <message>
            <source>No Output File</source>
            <translation>Keine Ausgabedatei</translation>
        </message>
        <message>
            <source>Specify a file path.</source>
            <translation>Einen Dateipfad angeben.</translation>
        </message>
        <message>
            <source>Could not save the results to %1: %2</source>
            <translation>Die Ergebnisse konnten nicht unter %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Results saved to </source>
            <translation>Ergebnisse gespeichert unter </translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON-Dateien (*.json)</translation>
        </message>
        <message>
            <source>Text files (*.txt)</source>
            <translation>Textdateien (*.txt)</translation>
        </message>
        <message>
            <source>Could not save the profile: %1; a profile holding it could not be loaded again.</source>
            <translation>Das Profil konnte nicht gespeichert werden: %1; ein Profil damit ließe sich nicht wieder laden.</translation>
        </message>
        <message>
            <source>Could not save the profile to %1: %2</source>
            <translation>Das Profil konnte nicht unter %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Profile saved to </source>
            <translation>Profil gespeichert unter </translation>
        </message>
        <message>
            <source>Load Error</source>
            <translation>Fehler beim Laden</translation>
        </message>
        <message>
            <source>Could not load the profile %1: %2</source>
            <translation>Das Profil %1 konnte nicht geladen werden: %2</translation>
        </message>
        <message>
            <source>Profile loaded from </source>
            <translation>Profil geladen aus </translation>
        </message>
        <message>
            <source>Loaded</source>
            <translation>Geladen</translation>
        </message>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>CSV-Dateien (*.csv)</translation>
        </message>
        <message>
            <source>G-code files (*.gcode *.nc)</source>
            <translation>G-Code-Dateien (*.gcode *.nc)</translation>
        </message>
        <message>
            <source>G-code</source>
            <translation>G-Code</translation>
        </message>
        <message>
            <source>step plan</source>
            <translation>Schrittplan</translation>
        </message>
        <message>
            <source>Could not save the %1 to %2: %3</source>
            <translation>%1 konnte nicht unter %2 gespeichert werden: %3</translation>
        </message>
        <message>
            <source>Step plan</source>
            <translation>Schrittplan</translation>
        </message>
        <message>
            <source> saved to </source>
            <translation> gespeichert unter </translation>
        </message>
        <message>
            <source>Calculation failed: %1</source>
            <translation>Berechnung fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Not used now: %1.</source>
            <translation>Derzeit nicht verwendet: %1.</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Step (μm)</source>
            <translation>Schrittweite (μm)</translation>
        </message>
        <message>
            <source>Sensor %1 × %2 mm, pixels %3 μm; circle of confusion %4 μm (%5 × pixel); overlap %6 %; wavelength %7 nm</source>
            <translation>Sensor %1 × %2 mm, Pixel %3 μm; Zerstreuungskreis %4 μm (%5 × Pixel); Überlappung %6 %; Wellenlänge %7 nm</translation>
        </message>
        <message>
            <source>Exposures for an object scale of %1 mm, both ends shot.</source>
            <translation>Aufnahmen für eine Objekttiefe von %1 mm, beide Enden aufgenommen.</translation>
        </message>
        <message>
            <source>Exposures: the form has no object scale.</source>
            <translation>Aufnahmen: das Formular hat keine Objekttiefe.</translation>
        </message>
        <message>
            <source>Camera lens: %1 by magnification and f-number</source>
            <translation>Kameraobjektiv: %1 nach Abbildungsmaßstab und Blendenzahl</translation>
        </message>
        <message>
            <source>Depth of Field Model: Geometric, 2 c N_eff ÷ M²</source>
            <translation>Schärfentiefe-Modell: Geometrisch, 2 c N_eff ÷ M²</translation>
        </message>
        <message>
            <source>Depth of Field Model: Wave + Geometric, λ ÷ NA² + c ÷ (M NA) at NA = M ÷ (2 N_eff)</source>
            <translation>Schärfentiefe-Modell: Wellenoptik + geometrisch, λ ÷ NA² + c ÷ (M NA) bei NA = M ÷ (2 N_eff)</translation>
        </message>
        <message>
            <source>N_eff = N × (1 + M), as the published tables take it: pupils of one size, no teleconverter, the lens facing forward. Marks by the verdict of the advice (the geometric part against 1.2 × the wave part).</source>
            <translation>N_eff = N × (1 + M), wie veröffentlichte Tabellen es nehmen: gleich große Pupillen, kein Telekonverter, das Objektiv in Normalstellung. Markierungen nach dem Urteil der Hinweise (der geometrische Anteil gegen 1.2 × den wellenoptischen).</translation>
        </message>
        <message>
            <source>This rig's close-up lens, teleconverter, pupils or reversal give f/%1 at the sensor at f/%2, the table f/%3: its row differs from its results.</source>
            <translation>Nahlinse, Telekonverter, Pupillen oder Retrostellung dieses Aufbaus ergeben bei f/%2 f/%1 am Sensor, die Tabelle f/%3: seine Zeile weicht von seinen Ergebnissen ab.</translation>
        </message>
        <message>
            <source>This rig has no magnification above 0: it has no row.</source>
            <translation>Dieser Aufbau hat keinen Abbildungsmaßstab über 0: er hat keine Zeile.</translation>
        </message>
        <message>
            <source>M \ N</source>
            <translation>M \ N</translation>
        </message>
        <message>
            <source>%1× (this rig)</source>
            <translation>%1× (dieser Aufbau)</translation>
        </message>
        <message>
            <source>Objectives: depth of field, step and exposures</source>
            <translation>Objektive: Schärfentiefe, Schrittweite und Aufnahmen</translation>
        </message>
        <message>
            <source>Depth of field λ n ÷ NA² + n c ÷ (M NA) (Wave + Geometric); resolution 0.61 λ ÷ NA on the subject. The library's objectives at their stated magnification, in air unless the row says otherwise; this rig as the form computes it.</source>
            <translation>Schärfentiefe λ n ÷ NA² + n c ÷ (M NA) (Wellenoptik + geometrisch); Auflösung 0.61 λ ÷ NA am Motiv. Die Objektive der Bibliothek bei ihrem angegebenen Abbildungsmaßstab, in Luft, sofern die Zeile nichts anderes sagt; dieser Aufbau, wie das Formular ihn berechnet.</translation>
        </message>
        <message>
            <source>Depth of Field (μm)</source>
            <translation>Schärfentiefe (μm)</translation>
        </message>
        <message>
            <source>NA</source>
            <translation>NA</translation>
        </message>
        <message>
            <source>This rig (%1×)</source>
            <translation>Dieser Aufbau (%1×)</translation>
        </message>
        <message>
            <source>Diffraction dominates</source>
            <translation>Beugung überwiegt</translation>
        </message>
        <message>
            <source>Sensor and diffraction blur balance</source>
            <translation>Sensor- und Beugungsunschärfe gleichen sich aus</translation>
        </message>
        <message>
            <source>The sensor limits</source>
            <translation>Der Sensor begrenzt</translation>
        </message>
        <message>
            <source>Bold: this rig</source>
            <translation>Fett: dieser Aufbau</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <translation>&amp;Zeigen:</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Zeigen</translation>
        </message>
        <message>
            <source>Camera Lens Table</source>
            <translation>Tabelle Kameraobjektiv</translation>
        </message>
        <message>
            <source>&amp;Camera Lens</source>
            <translation>&amp;Kameraobjektiv</translation>
        </message>
        <message>
            <source>Objectives Table</source>
            <translation>Tabelle Objektive</translation>
        </message>
        <message>
            <source>&amp;Objectives</source>
            <translation>&amp;Objektive</translation>
        </message>
        <message>
            <source>Save CS&amp;V…</source>
            <translation>CS&amp;V speichern…</translation>
        </message>
        <message>
            <source>&amp;Print…</source>
            <translation>&amp;Drucken…</translation>
        </message>
        <message>
            <source>Save P&amp;DF…</source>
            <translation>P&amp;DF speichern…</translation>
        </message>
        <message>
            <source>Could not save the table to %1: %2</source>
            <translation>Die Tabelle konnte nicht unter %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>Table saved to %1</source>
            <translation>Tabelle gespeichert unter %1</translation>
        </message>
        <message>
            <source>PDF files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>Ocravel Tables</source>
            <translation>Ocravel-Tabellen</translation>
        </message>
    </context>
</TS>
