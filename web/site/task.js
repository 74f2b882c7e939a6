// The lesson in the page: the window "Aufgabe" inside the page (built from its rows, in the look
// of the information windows), the hidden sample ("Unbekannte Probe": every substance's item,
// start button and evaluation box say "Probe X"), the prediction before the run with its mark
// over the plate, and the task file that "Aufgabe speichern …" downloads and "Aufgabe öffnen …"
// reads. The module's lesson decides everything; this script shows what it says and adds the
// lesson's entries to the main window's context menu.
"use strict";

(function () {
  function setup() {
    const ms = window.massenspektrograph;
    const api = ms.api;
    const main = ms.main;
    const texts = api.lessonTexts();
    const rows = JSON.parse(api.taskRowsJson()).windows[0];
    const lesson = new api.Lesson(main.model);
    const desktop = document.getElementById("desktop");

    /** A fresh seed for a task from the browser's source of randomness, as two 32-bit halves. */
    const freshSeed = () => Array.from(crypto.getRandomValues(new Uint32Array(2)));

    // ---- What the main window shows of the sample in the ion source ----

    const group = main.control("RadioGroup1");
    const items = Array.from(group.querySelectorAll("label"));

    function setNames(el, caption, name, description) {
      el.setAttribute("aria-label", name || caption);
      if (description) el.setAttribute("aria-description", description);
      else el.removeAttribute("aria-description");
    }

    /** Every substance's item, start button and evaluation box as the sample's being hidden or
     * not says; while hidden, the group shows one neutral item in its own place, the same for
     * every sample. */
    function showSample() {
      const hidden = lesson.hidesSample();
      for (const view of api.sampleViews(hidden)) {
        items[view.radioItem].querySelector("span").textContent = view.radioText;
        items[view.radioItem].hidden = !view.itemShown;
        const start = main.control(view.startButton.control);
        start.querySelector("span").textContent = view.startButton.caption;
        setNames(start, view.startButton.caption, view.startButton.name, view.startButton.description);
        const box = main.control(view.evaluationBox.control);
        box.querySelector(".boxcaption").textContent = view.evaluationBox.caption;
        setNames(box, view.evaluationBox.caption, view.evaluationBox.name, view.evaluationBox.description);
      }
      // The spectrum window, shown or not, holds nothing of the time before.
      if (ms.spectrum) ms.spectrum.paint();
    }

    /** Shows a step of the lesson on the main window: its changes, then the sample's names. */
    function showStep(json) {
      main.show(json);
      showSample();
    }

    // ---- The prediction's mark over the plate, never drawn into its picture ----

    const plate = main.control("Image2");
    const mark = document.createElement("canvas");
    mark.className = "ctl predictionmark";
    mark.setAttribute("aria-hidden", "true");
    mark.width = plate.width;
    mark.height = plate.height;
    Object.assign(mark.style, {
      width: plate.style.width, height: plate.style.height, pointerEvents: "none",
      imageRendering: "pixelated", zIndex: String(Number(plate.style.zIndex) + 1),
    });
    mark.hidden = true;
    plate.after(mark);
    /** The mark at plate column `column` (-1: none): dots alternating yellow and black, so that
     * it shows on the plate and on its lines, under a wedge of five, three and one pixels. */
    function showMark(column) {
      mark.hidden = column < 0;
      mark.dataset.column = column;
      if (column < 0) return;
      mark.style.left = plate.offsetLeft + "px";
      mark.style.top = plate.offsetTop + "px";
      const ctx = mark.getContext("2d");
      ctx.clearRect(0, 0, mark.width, mark.height);
      for (let y = 0; y < mark.height; y++) {
        ctx.fillStyle = y % 4 < 2 ? "#ffff00" : "#000000";
        ctx.fillRect(column, y, 1, 1);
      }
      ctx.fillStyle = "#ffff00";
      for (let row = 0; row < 3; row++) ctx.fillRect(column - 2 + row, row, 5 - 2 * row, 1);
    }
    main.watchers = main.watchers || [];
    main.watchers.push((changes) => {
      if (changes.marks && changes.marks.Image2 !== undefined) showMark(changes.marks.Image2);
    });

    // ---- The window "Aufgabe" ----

    class TaskWindow extends ms.SecondaryWindow {
      constructor() {
        super(rows, api, desktop);
        const c = (name) => this.control(name);
        this.feedback = c("Memo2");
        this.feedback.readOnly = true;
        for (const memo of [c("Memo1"), this.feedback]) memo.style.overflowY = "auto";
        // A click on a label takes the keyboard to its field.
        for (const [label, field] of [["Label1", "Edit1"], ["Label2", "Edit2"], ["Label3", "Edit3"], ["Label4", "Edit4"]])
          c(label).addEventListener("click", () => { if (!c(field).disabled) c(field).focus(); });
        c("Button1").addEventListener("click", () => this.predict());
        c("Button2").addEventListener("click", () => this.check());
        c("Button3").addEventListener("click", () => this.solve());
        c("Button4").addEventListener("click", () => this.leave());
        // Return in a field presses the button the field belongs to, as in a dialog.
        const returnPresses = (fields, action) => {
          for (const name of fields)
            c(name).addEventListener("keydown", (e) => {
              if (e.key !== "Enter" || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
              e.preventDefault();
              action();
            });
        };
        // The keyboard coming into the window brings it to the front, as a click does.
        this.element.addEventListener("focusin", () => this.raise());
        returnPresses(["Edit1", "Edit2"], () => this.check());
        returnPresses(["Edit3", "Edit4"], () => this.predict());
        this.showTask();
      }

      /** The task as it stands: its text, the answers it asks for, the buttons that serve it.
       * The fields keep what was typed. */
      showTask() {
        const state = lesson.windowState();
        const text = this.control("Memo1");
        if (text.value !== state.text) text.value = state.text;
        const enable = (names, on) => {
          for (const name of names) {
            const el = this.control(name);
            // A label is greyed with its field, which a screen reader already calls unavailable.
            if (el.tagName !== "DIV") el.disabled = !on;
            el.style.color = on ? "" : "#808080";
          }
        };
        enable(["Label1", "Edit1"], state.asksMassNumbers);
        enable(["Label2", "Edit2"], state.asksElement);
        enable(["Button2"], state.canCheck);
        enable(["Button3"], state.canSolve);
        enable(["Button4"], state.canLeave);
      }

      say(text) { this.feedback.value = text; }

      predict() {
        this.say(lesson.predict(this.control("Edit3").value, this.control("Edit4").value, ms.decimalSeparator()));
      }

      check() {
        const text = lesson.check(this.control("Edit1").value, this.control("Edit2").value, ms.decimalSeparator());
        if (text) this.say(text);
      }

      solve() {
        const solution = lesson.solution();
        if (!solution) return;
        showStep(lesson.end(true));
        this.showTask();
        this.say(solution);
      }

      leave() {
        showStep(lesson.end(false));
        this.showTask();
        this.say(texts.noAnswerYet);
      }

      /** The first time beside the main window, where the spectrum window first appears too, so
       * that it covers neither the plate nor the buttons. */
      place() {
        ms.placeBesideMain(this.element);
        this.placed = true;
      }

      /** Shown in front; the keyboard starts in the first answer the task asks for, or in the
       * prediction. */
      open(opener) {
        this.opener = opener || (document.activeElement !== document.body ? document.activeElement : null);
        this.showTask();
        this.element.hidden = false;
        if (!this.placed) this.place();
        this.raise();
        const first = ["Edit1", "Edit2", "Edit3"].map((n) => this.control(n)).find((el) => !el.disabled);
        first.focus();
      }
    }

    let taskWindow = null;
    const window_ = () => (taskWindow = taskWindow || new TaskWindow());

    // After a run: the prediction beside the measured line.
    document.addEventListener("ms-run-ended", () => {
      if (!taskWindow) return;
      const compared = lesson.comparePrediction(ms.decimalSeparator());
      if (compared) taskWindow.say(compared);
    });

    // ---- The context menu's entries ----

    /** "Unbekannte Probe": a run going on ends at once (the page's run loop asks the model
     * before every ion), and the sample the fresh seed chooses is hidden. */
    function unknownSample(opener) {
      showStep(lesson.unknownSample(...lesson.freshSeed()));
      const w = window_();
      w.showTask();
      w.say(texts.noAnswerYet);
      w.open(opener);
    }
    lesson.freshSeed = freshSeed;

    /** "Aufgabe öffnen …": a file chosen in the browser's file dialog. */
    const chooser = document.createElement("input");
    chooser.type = "file";
    chooser.accept = ".msaufgabe,text/plain";
    chooser.hidden = true;
    chooser.setAttribute("aria-hidden", "true");
    chooser.tabIndex = -1;
    document.body.appendChild(chooser);
    let chooserOpener = null;
    chooser.addEventListener("change", async () => {
      const file = chooser.files && chooser.files[0];
      chooser.value = "";
      if (!file) return;
      let opened;
      try {
        // Never more of the file than a task can be: a huge file cannot hold the page up.
        const bytes = new Uint8Array(await file.slice(0, texts.taskFileLimit + 1).arrayBuffer());
        opened = lesson.openTask(bytes, file.name);
      } catch (e) {
        opened = { problem: api.taskNotOpened(file.name, texts.taskNotReadable) };
      }
      if (opened.problem) {
        await ms.errorBox(opened.problem, texts.openTaskTitle);
        document.dispatchEvent(new CustomEvent("ms-task-refused", { detail: opened.problem }));
        return;
      }
      showStep(opened.changes);
      const w = window_();
      w.showTask();
      w.say(texts.noAnswerYet);
      w.open(chooserOpener);
      document.dispatchEvent(new CustomEvent("ms-task-opened"));
    });

    /** "Aufgabe speichern …": the task file as a download. */
    function saveTask() {
      const shown = taskWindow ? taskWindow.control("Memo1").value : lesson.windowState().text;
      const bytes = lesson.taskFile(...lesson.freshSeed(), shown);
      ms.contextMenu.download(new Blob([bytes], { type: "text/plain;charset=utf-8" }), texts.taskFileName, "ms-task-saved");
    }

    const opener = () => (document.activeElement && document.activeElement !== document.body ? document.activeElement : null);
    ms.lessonMenuEntries = [
      [texts.unknownSample, () => unknownSample(opener())],
      [texts.prediction, () => window_().open(opener())],
      [texts.openTask, () => { chooserOpener = opener(); chooser.click(); }],
      [texts.saveTask, () => saveTask()],
    ];
    ms.task = { lesson, window: window_, showSample, mark };
  }

  document.addEventListener("ms-ready", setup);
})();
