;;; Isobemassung.LSP - Bemaﬂung in isometrischen Zeichnungen
;;;
;;; Rotwendler l‰dt diese Datei bei der Initialisierung der Seite
;;; "Isobemassung", nachdem es System\Isobemassung.DWG eingef¸gt hat. Die
;;; Zeichnung bringt die Textstile ISO30 und ISO-30 (Schrift um +30 bzw. -30
;;; Grad geneigt) und die gleichnamigen Bemaﬂungsstile mit.
;;;
;;; Achsen der Isometrie in der Zeichenebene:
;;;   X -30 Grad (nach rechts unten), Y 210 Grad (nach links unten), Z 90 Grad.
;;;
;;; Jeder Befehl zeichnet eine ausgerichtete Bemaﬂung entlang einer Achse,
;;; stellt ihre Maﬂhilfslinien schr‰g in Richtung der zweiten Achse der Ebene
;;; und nimmt den Bemaﬂungsstil, dessen Textneigung zu dieser Ebene passt:
;;;
;;;   Befehl  Maﬂ in  Ebene  Hilfslinien  Stil
;;;   MZX     Z       X-Z    X            ISO30
;;;   MZY     Z       Y-Z    Y            ISO-30
;;;   MXV     X       X-Z    Z            ISO-30
;;;   MXH     X       X-Y    Y            ISO30
;;;   MYV     Y       Y-Z    Z            ISO30
;;;   MYH     Y       X-Y    X            ISO-30

;; Winkel in Grad -> Bogenmaﬂ
(defun isobem-bogen (grad) (* pi (/ grad 180.0)))

;; Der Anteil s des Vektors d in Richtung a, wenn d = s*a + t*e zerlegt wird
;; (a: gemessene Achse, e: Richtung der Hilfslinien; beide Einheitsvektoren).
(defun isobem-anteil (d a e)
  (/ (- (* (car d) (cadr e)) (* (cadr d) (car e)))
     (- (* (car a) (cadr e)) (* (cadr a) (car e)))))

;; Fragt drei Punkte ab und zeichnet das Maﬂ.
;;   achse:      Winkel der gemessenen Achse in Grad
;;   hilfslinie: Winkel der Maﬂhilfslinien in Grad
;;   stil:       Bemaﬂungsstil
(defun isobem (achse hilfslinie stil / *error* p1 p2 p3 a e s alterstil altecho altfang)
  (defun *error* (meldung)
    (if altfang (setvar "OSMODE" altfang))
    (if altecho (setvar "CMDECHO" altecho))
    (if (and meldung (/= meldung "Function cancelled") (/= meldung "Funktion abgebrochen"))
      (princ (strcat "\nIsobemaﬂung: " meldung)))
    (princ))
  (cond
    ((not (tblsearch "DIMSTYLE" stil))
     (princ (strcat "\nIsobemaﬂung: der Bemaﬂungsstil " stil
                    " fehlt. Bitte zuerst in Rotwendler die Initialisierung ausf¸hren.")))
    ((not (setq p1 (getpoint "\nErster Punkt: "))))
    ((not (setq p2 (getpoint p1 "\nZweiter Punkt: "))))
    ((not (setq p3 (getpoint p2 "\nLage der Maﬂlinie: "))))
    (T
     (setq a (polar (list 0.0 0.0) (isobem-bogen achse) 1.0)
           e (polar (list 0.0 0.0) (isobem-bogen hilfslinie) 1.0)
           s (isobem-anteil (list (- (car p2) (car p1)) (- (cadr p2) (cadr p1))) a e))
     (if (< (abs s) 1e-8)
       (princ "\nIsobemaﬂung: die beiden Punkte liegen in Richtung der Achse nicht auseinander.")
       (progn
         ;; The second origin moves along the extension line onto the axis
         ;; through the first, so the aligned dimension measures the axis part.
         (setq p2 (polar p1 (isobem-bogen achse) s)
               alterstil (getvar "DIMSTYLE")
               altecho (getvar "CMDECHO")
               altfang (getvar "OSMODE"))
         (setvar "CMDECHO" 0)
         ;; Running object snaps would move the computed points.
         (setvar "OSMODE" 0)
         (command "_-DIMSTYLE" "_R" stil)
         (command "_DIMALIGNED" p1 p2 p3)
         (command "_DIMEDIT" "_O" "_L" "" hilfslinie)
         (command "_-DIMSTYLE" "_R" alterstil)
         (setvar "OSMODE" altfang)
         (setvar "CMDECHO" altecho)))))
  (princ))

(defun C:Mzx () (isobem 90 -30 "ISO30"))
(defun C:Mzy () (isobem 90 30 "ISO-30"))
(defun C:Mxv () (isobem -30 90 "ISO-30"))
(defun C:Mxh () (isobem -30 30 "ISO30"))
(defun C:Myv () (isobem 30 90 "ISO30"))
(defun C:Myh () (isobem 30 -30 "ISO-30"))

(princ "\nIsobemaﬂung geladen: MZX MZY MXV MXH MYV MYH")
(princ)
