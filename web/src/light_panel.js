// The light and temperature panel of the analysis: the light with its logarithmic slider marked
// at 100, 500 and 1000 W/m², the cell temperature, which follows the cell's T until its check box is
// unticked, and the material that translates the cell. The core reads and checks what it holds.
function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}

export class LightPanel {
  // `onChange(slider)` asks for the analysis again, with the light slider's position if it moved.
  constructor(ask, steps, onChange) {
    this.ask = ask;
    this.element = element('section', { className: 'light-panel', id: 'LightPanel' });
    this.title = element('h2', { className: 'panel-title' });
    const grid = element('div', { className: 'light-grid' });
    this.lightCaption = element('label', { htmlFor: 'Light' });
    this.light = element('input', { className: 'input-box', id: 'Light', type: 'text', spellcheck: false, autocomplete: 'off' });
    this.lightUnit = element('span');
    this.slider = element('input', { className: 'input-slider', id: 'LightSlider', type: 'range', min: 0, max: steps, step: 1 });
    const marks = element('datalist', { id: 'LightMarks' });
    this.slider.setAttribute('list', 'LightMarks');
    this.temperatureCaption = element('label', { htmlFor: 'CellTemperature' });
    this.temperature = element('input', { className: 'input-box', id: 'CellTemperature', type: 'text', spellcheck: false, autocomplete: 'off', disabled: true });
    this.temperatureUnit = element('span');
    this.celsius = element('span', { id: 'Celsius' });
    this.follows = element('input', { type: 'checkbox', id: 'FollowsT', checked: true });
    this.followsCaption = element('label', { htmlFor: 'FollowsT', className: 'check' });
    const follows = element('span', { className: 'follows' });
    follows.append(this.follows, this.followsCaption);
    this.materialCaption = element('label', { htmlFor: 'Material' });
    this.material = element('select', { id: 'Material' });
    this.reset = element('button', { type: 'button', id: 'LightReset', className: 'panel-button' });
    grid.append(this.lightCaption, this.light, this.lightUnit, this.slider, marks,
      this.temperatureCaption, this.temperature, this.temperatureUnit, this.celsius,
      follows, this.materialCaption, this.material, this.reset);
    this.element.append(this.title, grid);

    this.light.addEventListener('input', () => onChange());
    this.slider.addEventListener('input', () => onChange({ lightSlider: Number(this.slider.value) }));
    this.slider.addEventListener('change', () => onChange());
    this.temperature.addEventListener('input', () => onChange());
    this.follows.addEventListener('change', () => {
      this.temperature.disabled = this.follows.checked;
      onChange();
    });
    this.material.addEventListener('change', () => onChange());
    this.reset.addEventListener('click', () => {
      this.light.value = this.texts.referenceLight;
      this.follows.checked = true;
      this.temperature.disabled = true;
      onChange();
    });
    this.showTexts();
    this.light.value = this.texts.referenceLight;
    for (const { position } of this.texts.lightMarks) marks.append(element('option', { value: position }));
  }

  showTexts() {
    const t = this.ask({ call: 'conditionTexts' });
    this.texts = t;
    this.title.textContent = t.title;
    this.lightCaption.textContent = t.light;
    this.lightUnit.textContent = t.lightUnit;
    this.slider.setAttribute('aria-label', t.light);
    this.temperatureCaption.textContent = t.temperature;
    this.temperatureUnit.textContent = t.temperatureUnit;
    this.followsCaption.textContent = t.followsT;
    this.materialCaption.textContent = t.material;
    const chosen = this.material.value || t.materials[0].name;
    this.material.replaceChildren(...t.materials.map(({ name, label }) => element('option', { value: name, textContent: label })));
    this.material.value = chosen;
    this.reset.textContent = t.reset;
  }

  // What the core reads: the light's text, the temperature's unless it follows T, the material.
  conditions() {
    return { light: this.light.value, temperature: this.follows.checked ? null : this.temperature.value, material: this.material.value };
  }

  set({ light, temperature, material }) {
    if (light !== null && light !== undefined) this.light.value = light;
    this.follows.checked = temperature === null || temperature === undefined;
    this.temperature.disabled = this.follows.checked;
    if (!this.follows.checked) this.temperature.value = temperature;
    if (material) this.material.value = material;
  }

  // What the core answered: the light's text and slider, the temperature as it is seen, and the
  // box it refused with the reason; the status line says that reason too.
  show(shown, slider) {
    if (!shown) return;
    if (slider) this.light.value = shown.light;
    if (!shown.problem || shown.problem.box !== 'light') this.slider.value = shown.lightPosition;
    if (this.follows.checked) this.temperature.value = shown.temperature;
    this.celsius.textContent = shown.celsius;
    for (const [box, edit] of [['light', this.light], ['temperature', this.temperature]]) {
      const marked = shown.problem?.box === box;
      edit.toggleAttribute('aria-invalid', marked);
      edit.title = marked ? shown.problem.reason : '';
    }
  }

  // The caption of the box a problem belongs to, for the status line.
  captionOf(box) {
    return { light: this.texts.light, temperature: this.texts.temperature }[box];
  }
}
